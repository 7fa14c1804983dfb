#include "ClipWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cstring>

namespace {

QString AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

} // namespace

bool WriteClip(const QString& fileName, const std::vector<QImage>& frames, int framesPerSecond,
               QString& error)
{
    if (frames.empty()) {
        error = QStringLiteral("no frames");
        return false;
    }
    const int w = frames.front().width(), h = frames.front().height();
    const QByteArray path = fileName.toLocal8Bit();

    AVFormatContext* out = nullptr;
    int rc = avformat_alloc_output_context2(&out, nullptr, "avi", path.constData());
    if (rc < 0 || !out) {
        error = AvError(rc);
        return false;
    }
    // No library version in the file, so that the output stays the same.
    out->flags |= AVFMT_FLAG_BITEXACT;
    auto fail = [&](const QString& why) {
        error = why;
        if (out->pb)
            avio_closep(&out->pb);
        avformat_free_context(out);
        return false;
    };

    AVStream* st = avformat_new_stream(out, nullptr);
    if (!st)
        return fail(QStringLiteral("cannot add a stream"));
    st->time_base = AVRational{1, framesPerSecond};
    st->avg_frame_rate = AVRational{framesPerSecond, 1};
    st->r_frame_rate = st->avg_frame_rate;
    AVCodecParameters* par = st->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_RAWVIDEO;
    par->codec_tag = 0;  // BI_RGB
    par->format = AV_PIX_FMT_BGR24;
    par->bits_per_coded_sample = 24;
    par->width = w;
    par->height = h;

    AVDictionary* options = nullptr;
    // A positive height in the header: rows are stored bottom-up, as in
    // every classic bitmap.
    av_dict_set(&options, "flipped_raw_rgb", "1", 0);
    if ((rc = avio_open(&out->pb, path.constData(), AVIO_FLAG_WRITE)) < 0)
        return fail(AvError(rc));
    rc = avformat_write_header(out, &options);
    av_dict_free(&options);
    if (rc < 0)
        return fail(AvError(rc));

    const int stride = (w * 3 + 3) & ~3;  // bitmap rows are padded to four bytes
    AVPacket* pkt = av_packet_alloc();
    for (size_t i = 0; i < frames.size(); ++i) {
        const QImage frame = frames[i].convertToFormat(QImage::Format_RGB32);
        if (av_new_packet(pkt, stride * h) < 0) {
            av_packet_free(&pkt);
            return fail(QStringLiteral("out of memory"));
        }
        std::memset(pkt->data, 0, size_t(stride * h));
        for (int y = 0; y < h; ++y) {
            uint8_t* row = pkt->data + size_t(stride) * size_t(h - 1 - y);
            for (int x = 0; x < w; ++x) {
                const QRgb c = frame.pixel(x, y);
                row[3 * x] = uint8_t(qBlue(c));
                row[3 * x + 1] = uint8_t(qGreen(c));
                row[3 * x + 2] = uint8_t(qRed(c));
            }
        }
        pkt->stream_index = st->index;
        pkt->pts = pkt->dts = av_rescale_q(int64_t(i), AVRational{1, framesPerSecond}, st->time_base);
        pkt->duration = av_rescale_q(1, AVRational{1, framesPerSecond}, st->time_base);
        pkt->flags |= AV_PKT_FLAG_KEY;
        if ((rc = av_write_frame(out, pkt)) < 0) {
            av_packet_free(&pkt);
            return fail(AvError(rc));
        }
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    if ((rc = av_write_trailer(out)) < 0)
        return fail(AvError(rc));
    avio_closep(&out->pb);
    avformat_free_context(out);
    return true;
}
