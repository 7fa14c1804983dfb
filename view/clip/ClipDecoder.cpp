#include "ClipDecoder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// Uncompressed, RLE and the old Video for Windows codec: what clips for
// small animation controls are made of. Nothing else is ever opened.
constexpr const char* CodecWhitelist = "rawvideo,msrle,msvideo1";
// The same codecs as in the string above, as ids, so that Run can refuse another codec by name
// before looking for a decoder. The two lists have to change together.
constexpr AVCodecID AllowedCodecs[] = {AV_CODEC_ID_RAWVIDEO, AV_CODEC_ID_MSRLE,
                                       AV_CODEC_ID_MSVIDEO1};

// A read position over bytes owned elsewhere; the bytes and this struct must outlive the
// AVIOContext that points to them. pos stays within 0..size.
struct MemoryInput {
    const uint8_t* data;
    int64_t size;
    int64_t pos = 0;
};

// FFmpeg's read callback: copies what is left, up to bufSize. With size 100 and pos 90, a request
// for 32 bytes yields 10, and the next call reports the end by its own code, since a plain 0 is
// not FFmpeg's sign for it.
int ReadMemory(void* opaque, uint8_t* buf, int bufSize)
{
    auto* in = static_cast<MemoryInput*>(opaque);
    const int64_t left = in->size - in->pos;
    if (left <= 0)
        return AVERROR_EOF;
    const int n = static_cast<int>(std::min<int64_t>(left, bufSize));
    std::memcpy(buf, in->data + in->pos, static_cast<size_t>(n));
    in->pos += n;
    return n;
}

// FFmpeg's seek callback. AVSEEK_SIZE asks for the length and moves nothing; AVSEEK_FORCE is only
// a flag and is masked off. A target equal to size is allowed, the next read then reports the end;
// a refused seek leaves pos where it was.
int64_t SeekMemory(void* opaque, int64_t offset, int whence)
{
    auto* in = static_cast<MemoryInput*>(opaque);
    int64_t target;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return in->size;
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = in->pos + offset; break;
    case SEEK_END: target = in->size + offset; break;
    default: return AVERROR(EINVAL);
    }
    if (target < 0 || target > in->size)
        return AVERROR(EINVAL);
    in->pos = target;
    return target;
}

QString AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Little-endian, from any alignment: the bytes 10 27 00 00 (hex) give 10000. Each char goes
// through quint8 first, because a signed char of 0x80 or more would fill the higher bytes with
// ones.
quint32 Get32(const char* p)
{
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16
           | quint32(quint8(p[3])) << 24;
}

// Each chunk between begin and end as (fourcc, data, size); a chunk that
// runs past end is cut at end.
template <class Visit>
void ForEachChunk(const char* begin, const char* end, Visit visit)
{
    const char* at = begin;
    while (end - at >= 8) {
        const char* data = at + 8;
        // The size is unsigned in the file and is widened to 64 bits before the comparison, so a
        // huge value is cut at end and cannot turn negative.
        const qint64 size = std::min<qint64>(Get32(at + 4), end - data);
        visit(at, data, size);
        // Chunks start on even offsets: one of 5 bytes is followed by a pad byte, and the next
        // begins 6 bytes after its data. If the pad byte is missing the walk stops here, as at
        // would otherwise step past end.
        if (end - data - size < (size & 1))
            break;
        at = data + size + (size & 1);
    }
}

// The rates the AVI headers themselves give: the main header's frame time
// and each stream header's rate and scale, in stream order. FFmpeg puts a
// guess in place of a zero, so a clip that says nothing usable of its speed
// would play at a speed nobody chose.
struct HeaderRates {
    // Tells a frame time of 0 that the header states, which Run refuses, from a header that was
    // not found, which it lets pass.
    bool hasMainHeader = false;
    quint32 microSecPerFrame = 0;
    std::vector<std::pair<quint32, quint32>> streams;  // dwRate, dwScale
};

// Needs at least 12 bytes, which Run has checked: the walk starts behind the RIFF tag, its size
// and the form type. It goes down from the top level into hdrl and from there into each strl. A
// list's data opens with its four-letter type, so the inner walks start at data + 4.
HeaderRates ReadHeaderRates(const QByteArray& bytes)
{
    HeaderRates rates;
    const char* const end = bytes.constData() + bytes.size();
    auto isList = [](const char* chunk, qint64 size, const char* type) {
        return std::memcmp(chunk, "LIST", 4) == 0 && size >= 4 && std::memcmp(chunk + 8, type, 4) == 0;
    };
    ForEachChunk(bytes.constData() + 12, end, [&](const char* chunk, const char* data, qint64 size) {
        if (!isList(chunk, size, "hdrl"))
            return;
        ForEachChunk(data + 4, data + size, [&](const char* inner, const char* innerData, qint64 innerSize) {
            if (std::memcmp(inner, "avih", 4) == 0 && innerSize >= 4 && !rates.hasMainHeader) {
                rates.hasMainHeader = true;
                rates.microSecPerFrame = Get32(innerData);
            } else if (isList(inner, innerSize, "strl")) {
                ForEachChunk(innerData + 4, innerData + innerSize, [&](const char* s, const char* sData, qint64 sSize) {
                    // The scale lies at offset 20 and the rate at 24, four bytes each, so 28 bytes
                    // must be there before either is read.
                    if (std::memcmp(s, "strh", 4) == 0 && sSize >= 28)
                        rates.streams.emplace_back(Get32(sData + 24), Get32(sData + 20));
                });
            }
        });
    });
    return rates;
}

struct FormatDeleter {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
// The buffer is freed through the context, not through the pointer first allocated, because FFmpeg
// may have replaced it meanwhile. avio_context_free leaves the buffer alone, so it has to go
// first.
struct IoDeleter {
    void operator()(AVIOContext* io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct ScaleDeleter {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

class Decoder {
public:
    Decoder(DecodedClip& clip, QString& reason, const ClipLimits& limits)
        : clip(clip), reason(reason), limits(limits) {}

    bool Run(const QByteArray& bytes);

private:
    bool Fail(const QString& why)
    {
        reason = why;
        clip = {};
        return false;
    }
    bool CheckFile(const QByteArray& bytes);
    bool OpenContainer(const QByteArray& bytes);
    bool FindVideoStream();
    bool CheckFrameRate(const QByteArray& bytes);
    bool OpenStreamDecoder();
    bool DecodeEveryFrame();
    bool CheckFrameCount();
    bool Drain();
    bool Take(AVFrame* frame);
    bool CheckFrame(const AVFrame* frame);
    bool RepeatDroppedFrames(const AVFrame* frame);
    bool AppendAsRgb(const AVFrame* frame);

    DecodedClip& clip;
    QString& reason;
    const ClipLimits& limits;
    // In this order, so that the container closes before its I/O context is
    // freed, and that before the input it reads from goes.
    MemoryInput input{};
    std::unique_ptr<AVIOContext, IoDeleter> io;
    std::unique_ptr<AVFormatContext, FormatDeleter> format;
    int streamIndex = -1;
    AVStream* stream = nullptr;
    double fps = 0;
    std::unique_ptr<AVCodecContext, CodecDeleter> codec;
    std::unique_ptr<SwsContext, ScaleDeleter> scale;
    std::unique_ptr<AVFrame, FrameDeleter> frame;
    // The time of the clip's first frame, from which Take counts the places of later ones; while
    // it is AV_NOPTS_VALUE no gaps are filled.
    int64_t firstPts = AV_NOPTS_VALUE;
};

bool Decoder::Run(const QByteArray& bytes)
{
    clip = {};
    if (!CheckFile(bytes))
        return false;
    av_log_set_level(AV_LOG_QUIET);
    if (!OpenContainer(bytes) || !FindVideoStream() || !CheckFrameRate(bytes) || !OpenStreamDecoder()
        || !DecodeEveryFrame() || !CheckFrameCount())
        return false;
    clip.frameRate = fps;
    return true;
}

// Not empty, not too large, and a RIFF file of AVI type, before FFmpeg sees it.
bool Decoder::CheckFile(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return Fail(QStringLiteral("the file is empty"));
    if (bytes.size() > limits.maxFileBytes)
        return Fail(QStringLiteral("the file is too large (%1 bytes)").arg(bytes.size()));
    if (bytes.size() < 12 || std::memcmp(bytes.constData(), "RIFF", 4) != 0
        || (std::memcmp(bytes.constData() + 8, "AVI ", 4) != 0
            && std::memcmp(bytes.constData() + 8, "AVIX", 4) != 0))
        return Fail(QStringLiteral("not an AVI file"));
    return true;
}

// The bytes as an AVI container read from memory; no other format and none
// but the allowed codecs.
bool Decoder::OpenContainer(const QByteArray& bytes)
{
    input = MemoryInput{reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size()};
    constexpr int BufferSize = 32 * 1024;
    auto* buffer = static_cast<uint8_t*>(av_malloc(BufferSize));
    if (!buffer)
        return Fail(QStringLiteral("out of memory"));
    io.reset(avio_alloc_context(buffer, BufferSize, 0, &input, ReadMemory, nullptr, SeekMemory));
    if (!io) {
        av_free(buffer);
        return Fail(QStringLiteral("out of memory"));
    }

    AVFormatContext* rawFormat = avformat_alloc_context();
    if (!rawFormat)
        return Fail(QStringLiteral("out of memory"));
    rawFormat->pb = io.get();
    rawFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
    rawFormat->format_whitelist = av_strdup("avi");
    rawFormat->codec_whitelist = av_strdup(CodecWhitelist);
    const int rc = avformat_open_input(&rawFormat, nullptr, av_find_input_format("avi"), nullptr);
    if (rc < 0)  // avformat_open_input frees the context on failure
        return Fail(QStringLiteral("not a readable AVI file (%1)").arg(AvError(rc)));
    format.reset(rawFormat);
    return true;
}

// The best video stream, of an allowed codec, the expected frame size and a
// frame count within the limit.
bool Decoder::FindVideoStream()
{
    streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streamIndex < 0)
        return Fail(QStringLiteral("no video stream"));
    stream = format->streams[streamIndex];
    const AVCodecParameters* par = stream->codecpar;
    if (std::find(std::begin(AllowedCodecs), std::end(AllowedCodecs), par->codec_id)
        == std::end(AllowedCodecs)) {
        const char* name = avcodec_get_name(par->codec_id);
        return Fail(QStringLiteral("unsupported codec %1").arg(QString::fromUtf8(name)));
    }
    if (par->width <= 0 || par->height <= 0 || par->width > 4096 || par->height > 4096)
        return Fail(QStringLiteral("absurd frame size %1x%2").arg(par->width).arg(par->height));
    if (par->width != limits.width || par->height != limits.height)
        return Fail(QStringLiteral("frame size %1x%2, expected %3x%4")
                        .arg(par->width).arg(par->height).arg(limits.width).arg(limits.height));
    if (stream->nb_frames > limits.maxFrames)
        return Fail(QStringLiteral("absurd frame count %1").arg(stream->nb_frames));
    return true;
}

// The rates in the headers themselves must not be zero, and the stream's
// rate must lie within the limits; it becomes the clip's frame rate.
bool Decoder::CheckFrameRate(const QByteArray& bytes)
{
    const HeaderRates headerRates = ReadHeaderRates(bytes);
    if (headerRates.hasMainHeader && headerRates.microSecPerFrame == 0)
        return Fail(QStringLiteral("absurd frame rate: a frame time of 0 µs"));
    if (streamIndex < int(headerRates.streams.size())) {
        const auto [dwRate, dwScale] = headerRates.streams[streamIndex];
        if (dwRate == 0 || dwScale == 0)
            return Fail(QStringLiteral("absurd frame rate %1/%2").arg(dwRate).arg(dwScale));
    }

    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_inv_q(stream->time_base);
    fps = rate.den > 0 ? av_q2d(rate) : 0;
    if (!(fps >= limits.minFrameRate && fps <= limits.maxFrameRate))
        return Fail(QStringLiteral("absurd frame rate %1/%2").arg(rate.num).arg(rate.den));
    return true;
}

// The stream's decoder, single-threaded and held to the allowed codecs.
bool Decoder::OpenStreamDecoder()
{
    const AVCodecParameters* par = stream->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
    if (!decoder)
        return Fail(QStringLiteral("no decoder for %1").arg(QString::fromUtf8(avcodec_get_name(par->codec_id))));
    codec.reset(avcodec_alloc_context3(decoder));
    if (!codec)
        return Fail(QStringLiteral("out of memory"));
    int rc;
    if ((rc = avcodec_parameters_to_context(codec.get(), par)) < 0)
        return Fail(QStringLiteral("bad stream parameters (%1)").arg(AvError(rc)));
    codec->codec_whitelist = av_strdup(CodecWhitelist);
    codec->thread_count = 1;
    if ((rc = avcodec_open2(codec.get(), decoder, nullptr)) < 0)
        return Fail(QStringLiteral("cannot start the %1 decoder (%2)")
                        .arg(QString::fromUtf8(decoder->name), AvError(rc)));
    return true;
}

// Every packet of the stream through the decoder, then the frames it still
// holds.
bool Decoder::DecodeEveryFrame()
{
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    frame.reset(av_frame_alloc());
    if (!packet || !frame)
        return Fail(QStringLiteral("out of memory"));

    // A clip cannot hold more packets than bytes; this only stops a
    // pathological index from keeping the loop busy for long.
    int64_t packets = 0;
    const int64_t maxPackets = int64_t(limits.maxFrames) * 4 + 64;
    while (true) {
        int rc = av_read_frame(format.get(), packet.get());
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0)
            return Fail(QStringLiteral("read error (%1)").arg(AvError(rc)));
        if (++packets > maxPackets)
            return Fail(QStringLiteral("absurd number of packets"));
        if (packet->stream_index != streamIndex) {
            av_packet_unref(packet.get());
            continue;
        }

        rc = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        if (rc < 0 && avio_feof(format->pb))
            return Fail(QStringLiteral("truncated: frame %1 is incomplete").arg(clip.frames.size() + 1));
        if (rc < 0)
            return Fail(QStringLiteral("corrupt frame %1 (%2)")
                            .arg(clip.frames.size() + 1).arg(AvError(rc)));
        if (!Drain())
            return false;
    }
    avcodec_send_packet(codec.get(), nullptr);
    return Drain();
}

// At least one frame, and no fewer than the stream says it holds.
bool Decoder::CheckFrameCount()
{
    if (clip.frames.empty())
        return Fail(QStringLiteral("no frames"));
    const int64_t declared = stream->nb_frames;
    if (declared > 0 && int64_t(clip.frames.size()) < declared)
        return Fail(QStringLiteral("truncated: %1 of %2 frames")
                        .arg(clip.frames.size()).arg(declared));
    return true;
}

// Fetches frames until the decoder wants more input (EAGAIN) or is finished (EOF); both are
// success. On false, Fail has already set the reason and emptied the clip.
bool Decoder::Drain()
{
    while (true) {
        const int rc = avcodec_receive_frame(codec.get(), frame.get());
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0)
            return Fail(QStringLiteral("corrupt frame %1 (%2)")
                            .arg(clip.frames.size() + 1).arg(AvError(rc)));
        const bool ok = Take(frame.get());
        av_frame_unref(frame.get());
        if (!ok)
            return false;
    }
}

bool Decoder::Take(AVFrame* f)
{
    if (!CheckFrame(f) || !RepeatDroppedFrames(f))
        return false;
    if (int64_t(clip.frames.size()) >= limits.maxFrames)
        return Fail(QStringLiteral("absurd frame count (more than %1)").arg(limits.maxFrames));
    return AppendAsRgb(f);
}

// The decoded frame has the expected size and a pixel format.
bool Decoder::CheckFrame(const AVFrame* f)
{
    if (f->width != limits.width || f->height != limits.height)
        return Fail(QStringLiteral("frame %1 has size %2x%3, expected %4x%5")
                        .arg(clip.frames.size() + 1).arg(f->width).arg(f->height)
                        .arg(limits.width).arg(limits.height));
    if (f->format < 0)
        return Fail(QStringLiteral("frame %1 has no pixel format").arg(clip.frames.size() + 1));
    return true;
}

// An empty chunk in an AVI repeats the frame before it; the demuxer
// drops it, and the next frame's time shows the gap.
bool Decoder::RepeatDroppedFrames(const AVFrame* f)
{
    const int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
    if (clip.frames.empty()) {
        firstPts = pts;
    } else if (pts != AV_NOPTS_VALUE && firstPts != AV_NOPTS_VALUE && pts > firstPts) {
        const uint64_t index = uint64_t(pts) - uint64_t(firstPts);  // pts > firstPts: no overflow
        while (uint64_t(clip.frames.size()) < index) {
            if (int64_t(clip.frames.size()) >= limits.maxFrames)
                return Fail(QStringLiteral("absurd frame count (more than %1)").arg(limits.maxFrames));
            clip.frames.push_back(clip.frames.back());
        }
    }
    return true;
}

// The frame converted to RGB and appended to the clip.
bool Decoder::AppendAsRgb(const AVFrame* f)
{
    scale.reset(sws_getCachedContext(scale.release(), f->width, f->height,
                                     static_cast<AVPixelFormat>(f->format), f->width, f->height,
                                     AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr));
    if (!scale)
        return Fail(QStringLiteral("cannot convert the frames' pixel format %1")
                        .arg(QString::fromUtf8(av_get_pix_fmt_name(static_cast<AVPixelFormat>(f->format)))));

    QImage rgb(f->width, f->height, QImage::Format_RGB888);
    if (rgb.isNull())
        return Fail(QStringLiteral("out of memory"));
    uint8_t* dst[4] = {rgb.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {static_cast<int>(rgb.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scale.get(), f->data, f->linesize, 0, f->height, dst, dstStride) != f->height)
        return Fail(QStringLiteral("cannot convert frame %1").arg(clip.frames.size() + 1));
    clip.frames.push_back(rgb.convertToFormat(QImage::Format_RGB32));
    return true;
}

} // namespace

bool DecodeClip(const QByteArray& bytes, DecodedClip& clip, QString& reason, const ClipLimits& limits)
{
    return Decoder(clip, reason, limits).Run(bytes);
}

bool LoadClipFile(const QString& fileName, DecodedClip& clip, QString& reason, const ClipLimits& limits)
{
    clip = {};
    // The system's own reason when the name leads nowhere: a symlink loop,
    // a folder that may not be searched, a name too long.
    struct stat info;
    if (stat(QFile::encodeName(fileName).constData(), &info) != 0) {
        // Saved at once, as later calls may overwrite errno.
        const int error = errno;
        reason = error == ENOENT ? QStringLiteral("file not found") : QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    // stat follows links, so a link to a regular file passes. Folders, devices and pipes are
    // turned away before the open, which could block on a pipe.
    if (!S_ISREG(info.st_mode)) {
        reason = QStringLiteral("not a file");
        return false;
    }
    if (info.st_size > limits.maxFileBytes) {
        reason = QStringLiteral("the file is too large (%1 bytes)").arg(qint64(info.st_size));
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot read the file (%1)").arg(file.errorString());
        return false;
    }
    // One byte more than allowed is requested: a file that has grown since stat then exceeds the
    // limit and is refused by Run, instead of being silently cut.
    const QByteArray bytes = file.read(limits.maxFileBytes + 1);
    // A failed read may also return no bytes, so the error is asked for here; otherwise it would
    // be reported as an empty file.
    if (file.error() != QFileDevice::NoError) {
        reason = QStringLiteral("cannot read the file (%1)").arg(file.errorString());
        return false;
    }
    return DecodeClip(bytes, clip, reason, limits);
}
