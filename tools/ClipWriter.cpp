/*
 * Turns images into bitmap bytes itself and uses libavformat only to wrap them into an AVI file;
 * no libavcodec encoder runs. WriteClip sets up the stream from the first frame's size and the
 * chosen encoding, writes the header, then one packet for each frame, then the trailer. For the
 * run-length encoding the palette has to be built from all frames beforehand, as it is stored in
 * the header and Encode refers to it by index. For the uncompressed encodings the closed file is
 * opened once more to correct a size in its bitmap header.
 */
#include "ClipWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

QString AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// The most frequent colours of all frames, the first frame's background
// first; other colours go to the nearest of them.
std::vector<QRgb> Palette(const std::vector<QImage>& frames)
{
    // Alpha is forced to opaque, so that colours differing only in it count as one. A null frame
    // has no rows and adds nothing.
    QHash<QRgb, int> counts;
    for (const QImage& f : frames)
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                ++counts[f.pixel(x, y) | 0xFF000000u];
    std::vector<std::pair<int, QRgb>> byCount;
    // Negative counts make the ascending sort put the most frequent colour first: -900 comes
    // before -5. Equal counts fall back to the colour's value, so the order does not depend on
    // that of the hash, which can change from run to run.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        byCount.push_back({-it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end());
    const QRgb background = frames.front().pixel(0, 0) | 0xFF000000u;
    std::vector<QRgb> palette{background};
    // An index has to fit in one byte, hence 256 entries, the background among them at index 0.
    for (const auto& [count, colour] : byCount)
        if (palette.size() < 256 && colour != background)
            palette.push_back(colour);
    return palette;
}

uint8_t Nearest(const std::vector<QRgb>& palette, QRgb c)
{
    size_t best = 0;
    // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so the first entry
    // always replaces it. On a tie the lower index stays.
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                  db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return uint8_t(best);
}

// One bitmap in the chosen encoding, bottom row first.
QByteArray Encode(const QImage& frame, ClipEncoding encoding, const std::vector<QRgb>& palette)
{
    const int w = frame.width(), h = frame.height();
    QByteArray out;
    if (encoding == ClipEncoding::Rle8) {
        for (int y = h - 1; y >= 0; --y) {
            int x = 0;
            while (x < w) {
                const uint8_t index = Nearest(palette, frame.pixel(x, y));
                int run = 1;
                // A run's length is one byte, and a length of 0 would mark an escape code, so runs
                // go from 1 to 255: 300 equal pixels become 255 and 45. Indices are compared, not
                // colours, so neighbours that share a nearest entry join one run.
                while (x + run < w && run < 255 && Nearest(palette, frame.pixel(x + run, y)) == index)
                    ++run;
                out.append(char(run));
                out.append(char(index));
                x += run;
            }
            out.append(char(0));
            out.append(char(y == 0 ? 1 : 0));  // end of line, or of the bitmap
        }
        return out;
    }
    const int bytes = encoding == ClipEncoding::Rgb24 ? 3 : 2;
    // For a width of 35 this gives 105 -> 108 bytes at three bytes a pixel and 70 -> 72 at two.
    const int stride = (w * bytes + 3) & ~3;  // bitmap rows are padded to four bytes
    // The zeros also fill the padding, which the loops below never touch.
    out.fill(0, qsizetype(stride) * h);
    for (int y = 0; y < h; ++y) {
        // The top row of the image, y = 0, lands last in the buffer.
        auto* row = reinterpret_cast<uint8_t*>(out.data()) + size_t(stride) * size_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const QRgb c = frame.pixel(x, y);
            if (encoding == ClipEncoding::Rgb24) {
                row[3 * x] = uint8_t(qBlue(c));
                row[3 * x + 1] = uint8_t(qGreen(c));
                row[3 * x + 2] = uint8_t(qRed(c));
            } else {
                // Five bits a channel, red highest: pure red is 31 << 10 = 0x7C00, stored low byte
                // first as 00 7C.
                const unsigned v = unsigned(qRed(c) >> 3) << 10 | unsigned(qGreen(c) >> 3) << 5 | unsigned(qBlue(c) >> 3);
                row[2 * x] = uint8_t(v & 0xFF);
                row[2 * x + 1] = uint8_t(v >> 8);
            }
        }
    }
    return out;
}

// The muxer gives the bitmap size without the padding of the rows; a
// reader that trusts it would take the frames for short.
bool PatchImageSize(const QString& fileName, ClipEncoding encoding, int w, int h, QString& error)
{
    QFile file(fileName);
    // Opening for both reading and writing keeps the contents; write-only would empty the file.
    if (!file.open(QIODevice::ReadWrite)) {
        error = file.errorString();
        return false;
    }
    const QByteArray head = file.read(64 * 1024);
    const qsizetype strf = head.indexOf("strf");
    if (strf < 0) {
        error = QStringLiteral("no bitmap header written");
        return false;
    }
    const int bytes = encoding == ClipEncoding::Rgb24 ? 3 : 2;
    // For 35 x 35 at 24 bits this is 108 * 35 = 3780, where the unpadded size would be 3675.
    const quint32 size = quint32(((w * bytes + 3) & ~3) * h);
    const char le[4] = {char(size & 0xFF), char((size >> 8) & 0xFF), char((size >> 16) & 0xFF), char(size >> 24)};
    // Eight bytes of chunk code and size, then 20 bytes into the bitmap header to its image size
    // field.
    if (!file.seek(strf + 8 + 20) || file.write(le, 4) != 4) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool WriteClip(const QString& fileName, const std::vector<QImage>& frames, int framesPerSecond,
               QString& error, ClipEncoding encoding)
{
    if (frames.empty()) {
        error = QStringLiteral("no frames");
        return false;
    }
    // One size holds for the whole stream, so the first frame must not be null and the other real
    // frames must match it.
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
    // Every failure from here until the context is freed must leave through this: it closes the
    // file if it is open and frees the context with its stream.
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
    par->width = w;
    par->height = h;
    std::vector<QRgb> palette;
    switch (encoding) {
    case ClipEncoding::Rgb24:
        par->codec_id = AV_CODEC_ID_RAWVIDEO;
        par->format = AV_PIX_FMT_BGR24;
        par->bits_per_coded_sample = 24;
        break;
    case ClipEncoding::Rgb555:
        par->codec_id = AV_CODEC_ID_RAWVIDEO;
        par->format = AV_PIX_FMT_RGB555LE;
        par->bits_per_coded_sample = 16;
        break;
    case ClipEncoding::Rle8: {
        par->codec_id = AV_CODEC_ID_MSRLE;
        par->bits_per_coded_sample = 8;
        // The palette follows the bitmap header, four bytes a colour.
        palette = Palette(frames);
        // The context frees this block together with the stream, so it must come from FFmpeg's own
        // allocator. The zeros serve as the fourth byte of each colour, as the unused entries and
        // as the padding that FFmpeg asks for after extradata.
        par->extradata = static_cast<uint8_t*>(av_mallocz(1024 + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!par->extradata)
            return fail(QStringLiteral("out of memory"));
        par->extradata_size = 1024;
        for (size_t i = 0; i < palette.size(); ++i) {
            par->extradata[4 * i] = uint8_t(qBlue(palette[i]));
            par->extradata[4 * i + 1] = uint8_t(qGreen(palette[i]));
            par->extradata[4 * i + 2] = uint8_t(qRed(palette[i]));
        }
        break;
    }
    }
    par->codec_tag = 0;  // chosen by the muxer: BI_RGB or BI_RLE8

    AVDictionary* options = nullptr;
    // A positive height in the header: rows are stored bottom-up, as in
    // every classic bitmap.
    av_dict_set(&options, "flipped_raw_rgb", "1", 0);
    if ((rc = avio_open(&out->pb, path.constData(), AVIO_FLAG_WRITE)) < 0) {
        av_dict_free(&options);
        return fail(AvError(rc));
    }
    rc = avformat_write_header(out, &options);
    // Writing the header leaves a dictionary of the options it did not use, so it has to be freed
    // on success as well.
    av_dict_free(&options);
    if (rc < 0)
        return fail(AvError(rc));

    AVPacket* pkt = av_packet_alloc();
    if (!pkt)
        return fail(QStringLiteral("out of memory"));
    for (size_t i = 0; i < frames.size(); ++i) {
        const QByteArray data = frames[i].isNull()
            ? QByteArray()
            : Encode(frames[i].convertToFormat(QImage::Format_RGB32), encoding, palette);
        if (av_new_packet(pkt, int(data.size())) < 0) {  // an empty one may repeat a frame
            av_packet_free(&pkt);
            return fail(QStringLiteral("out of memory"));
        }
        if (!data.isEmpty())
            std::memcpy(pkt->data, data.constData(), size_t(data.size()));
        pkt->stream_index = st->index;
        // The muxer may replace the stream's time base when it writes the header, so frame numbers
        // are converted to whatever it is now. With 1/8 kept at 8 frames a second, frame 3 gets
        // time 3.
        pkt->pts = pkt->dts = av_rescale_q(int64_t(i), AVRational{1, framesPerSecond}, st->time_base);
        pkt->duration = av_rescale_q(1, AVRational{1, framesPerSecond}, st->time_base);
        pkt->flags |= AV_PKT_FLAG_KEY;
        if ((rc = av_write_frame(out, pkt)) < 0) {
            av_packet_free(&pkt);
            return fail(AvError(rc));
        }
        // av_write_frame leaves the packet's data with the caller. This releases it and resets the
        // fields, the flags too, for the next frame.
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    // The trailer completes the index and the sizes and counts in the headers, so it needs the
    // file still open.
    if ((rc = av_write_trailer(out)) < 0)
        return fail(AvError(rc));
    // The file must be closed, and so flushed, before PatchImageSize opens it by name.
    avio_closep(&out->pb);
    avformat_free_context(out);
    // Run-length coded frames vary in length and have no row padding, so their header is left as
    // the muxer wrote it.
    return encoding == ClipEncoding::Rle8 || PatchImageSize(fileName, encoding, w, h, error);
}
