// libFuzzer entry: open a clip from arbitrary bytes. Any crash, leak,
// sanitizer report or hang is a finding; a refusal is the expected answer.

#include "ClipDecoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedClip clip;
    QString reason;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (DecodeClip(bytes, clip, reason)) {
        // What is accepted must be what the control relies on.
        if (clip.frames.empty() || clip.frameRate <= 0)
            __builtin_trap();
        for (const QImage& f : clip.frames)
            if (f.width() != 35 || f.height() != 35 || f.format() != QImage::Format_RGB32)
                __builtin_trap();
    } else if (reason.isEmpty()) {
        __builtin_trap();  // every refusal says why
    }
    return 0;
}
