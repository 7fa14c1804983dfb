/*
 * Builds small clips with WriteClip, reads their bytes back into memory and writes them out under
 * new names, whole, cut short or with header fields overwritten. The patched variants each work on
 * their own copy of one good seven-frame clip, so the damage of one does not reach the next.
 * Chunks are found by their four-character codes, and the fields lie at fixed offsets in the chunk
 * data. A file that cannot be written makes the result false, but the files after it are still
 * tried.
 */
#include "BrokenClips.h"

#include "ClipWriter.h"
#include "Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

QByteArray Clip(const std::vector<QImage>& frames, int fps = 8, ClipEncoding encoding = ClipEncoding::Rgb24)
{
    // WriteClip needs a file name, so the clip passes through a temporary folder, which goes away
    // with dir on return. Empty bytes tell the caller that WriteClip failed.
    QTemporaryDir dir;
    QString error;
    const QString path = dir.filePath("clip.avi");
    if (!WriteClip(path, frames, fps, error, encoding)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return {};
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

std::vector<QImage> SevenFrames()
{
    const auto all = Pictures::SelectionFrames();
    return {all.begin(), all.begin() + 7};
}

// Offset of the data of the first chunk with this four-character code.
qsizetype Chunk(const QByteArray& avi, const char* fourcc)
{
    const qsizetype at = avi.indexOf(QByteArray(fourcc, 4));
    // Skips the code and the 32-bit size after it: a chunk found at 100 has its data at 108.
    return at < 0 ? -1 : at + 8;
}

void Put32(QByteArray& avi, qsizetype at, quint32 value)
{
    // Lowest byte first, as RIFF stores its numbers: 100000 is 0x000186A0 and goes in as A0 86 01
    // 00.
    for (int i = 0; i < 4; ++i)
        avi[at + i] = char((value >> (8 * i)) & 0xFF);
}

void PutCode(QByteArray& avi, qsizetype at, const char* fourcc)
{
    for (int i = 0; i < 4; ++i)
        avi[at + i] = fourcc[i];
}

bool Write(const QDir& dir, const char* name, const QByteArray& bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

} // namespace

bool WriteOtherEncodings(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    bool ok = Write(dir, "rle8.avi", Clip(SevenFrames(), 8, ClipEncoding::Rle8));
    ok &= Write(dir, "rgb555.avi", Clip(SevenFrames(), 8, ClipEncoding::Rgb555));
    std::vector<QImage> repeated = SevenFrames();
    // The first frame must stay a real image, since WriteClip takes the size of the clip from it.
    repeated[1] = repeated[5] = QImage();
    ok &= Write(dir, "repeated-frames.avi", Clip(repeated));
    return ok;
}

bool WriteShortClip(const QString& folder)
{
    QDir().mkpath(folder);
    const auto all = Pictures::SelectionFrames();
    return Write(QDir(folder), "34-frames.avi", Clip({all.begin(), all.begin() + 34}));
}

bool WriteBrokenClips(const QString& folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    const QByteArray good = Clip(SevenFrames());
    if (good.isEmpty())
        return false;
    const qsizetype avih = Chunk(good, "avih"), strh = Chunk(good, "strh"), strf = Chunk(good, "strf");
    // This is the type word of the frame list: the list's size lies four bytes before it and the
    // first frame's chunk starts four bytes after it.
    const qsizetype movi = good.indexOf("movi");
    if (avih < 0 || strh < 0 || strf < 0 || movi < 0)
        return false;
    // A row of 35 pixels takes 105 bytes, padded to 108, so a frame is 108 * 35 = 3780 bytes, or
    // 3788 with its chunk header.
    const int frameBytes = ((35 * 3 + 3) & ~3) * 35;

    bool ok = Write(dir, "empty.avi", {});
    ok &= Write(dir, "not-avi-text.avi", "This is a text file, not a clip.\n");
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Pictures::Cell(1).save(&buffer, "PNG");
        ok &= Write(dir, "not-avi-png.avi", png);
    }
    {
        QByteArray wave = good;  // a RIFF file of another kind
        PutCode(wave, 8, "WAVE");
        ok &= Write(dir, "not-avi-wave.avi", wave);
    }
    {
        std::vector<QImage> frames;
        for (int i = 0; i < 3; ++i)
            frames.push_back(Pictures::Cell(2).scaled(36, 36));
        ok &= Write(dir, "wrong-size-36x36.avi", Clip(frames));
    }
    {
        QByteArray big = good;
        // Width and height stand both in the main header and in the bitmap header; the frame data
        // keeps its small size.
        Put32(big, avih + 32, 100000);
        Put32(big, avih + 36, 100000);
        Put32(big, strf + 4, 100000);
        Put32(big, strf + 8, 100000);
        ok &= Write(dir, "huge-size.avi", big);
    }
    {
        QByteArray many = good;
        Put32(many, avih + 16, 2000000000u);
        Put32(many, strh + 32, 2000000000u);
        ok &= Write(dir, "huge-count.avi", many);
    }
    {
        // The headers of a clip and an empty frame list.
        QByteArray none = good.left(movi + 4);
        // The list's size counts only its type word now, and the RIFF size leaves out the first
        // eight bytes of the file.
        Put32(none, movi - 4, 4);
        Put32(none, 4, quint32(none.size() - 8));
        Put32(none, avih + 16, 0);
        Put32(none, strh + 32, 0);
        ok &= Write(dir, "no-frames.avi", none);
    }
    // Ends inside the stream header, just before its time scale and rate, so the bitmap header is
    // gone too.
    ok &= Write(dir, "truncated-header.avi", good.left(strh + 20));
    // Three whole frames, then the fourth one's chunk header and 1882 of its 3780 bytes.
    ok &= Write(dir, "truncated-frames.avi", good.left(movi + 4 + 3 * (frameBytes + 8) + frameBytes / 2));
    {
        QByteArray mjpg = good;
        PutCode(mjpg, strh + 4, "MJPG");
        PutCode(mjpg, strf + 16, "MJPG");
        ok &= Write(dir, "codec-mjpg.avi", mjpg);
    }
    // Ends exactly after the third frame: no chunk is cut, but the headers still promise seven.
    ok &= Write(dir, "truncated-at-frame.avi", good.left(movi + 4 + 3 * (frameBytes + 8)));
    {
        QByteArray slow = good;  // one frame in a million seconds
        // The rate is the field at 24 divided by the scale at 20, here 1 / 1000000. That time in
        // microseconds does not fit in 32 bits, so the main header gets the largest value instead.
        Put32(slow, strh + 20, 1000000);
        Put32(slow, strh + 24, 1);
        Put32(slow, avih, 0xFFFFFFFFu);
        ok &= Write(dir, "slow-rate.avi", slow);
    }
    {
        QByteArray zero = good;  // no frames a second, for which FFmpeg would guess
        Put32(zero, strh + 24, 0);
        ok &= Write(dir, "zero-rate.avi", zero);
    }
    {
        QByteArray zero = good;  // a frame time of 0 microseconds
        Put32(zero, avih, 0);
        ok &= Write(dir, "zero-frame-time.avi", zero);
    }
    // A thousand frames a second: a loop would repaint its cell as often.
    ok &= Write(dir, "fast-rate.avi", Clip(SevenFrames(), 1000));
    return ok;
}
