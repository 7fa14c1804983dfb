#include "ClipModule.h"

#include <exception>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool ovilane_load_clip_file(const QString& fileName, QSize frameSize, DecodedClip& clip,
                                                     QString& reason)
{
    // Nothing may unwind out of the module into the program.
    try {
        ClipLimits limits;
        limits.width = frameSize.width();
        limits.height = frameSize.height();
        return LoadClipFile(fileName, clip, reason, limits);
    } catch (const std::exception& e) {
        clip = {};
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        clip = {};
        reason = QStringLiteral("the decoder failed");
    }
    return false;
}

// The type the control casts the resolved symbol to.
static_assert(std::is_same_v<decltype(&ovilane_load_clip_file), LoadClipFileEntry>);
