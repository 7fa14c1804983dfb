#pragma once
// Reads an AVI clip into RGB images through FFmpeg. Clip files come from
// outside the program, so the container is fixed to AVI, the codecs to the
// few that such clips use, and every size is checked before it is trusted.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

struct ClipLimits {
    int width = 35;                     // every frame must have this size
    int height = 35;
    int maxFrames = 4096;
    // Frames faster than a screen shows them only cost processor time.
    double minFrameRate = 0.5;
    double maxFrameRate = 60;
    qint64 maxFileBytes = 32 * 1024 * 1024;
};

struct DecodedClip {
    std::vector<QImage> frames;         // QImage::Format_RGB32, in clip order
    double frameRate = 0;               // frames per second
};

// Decodes every frame of the clip held in bytes. On failure returns false
// and sets reason to a short English phrase ("not an AVI file", ...).
bool DecodeClip(const QByteArray& bytes, DecodedClip& clip, QString& reason,
                const ClipLimits& limits = {});

// Reads the file, then decodes it as above.
bool LoadClipFile(const QString& fileName, DecodedClip& clip, QString& reason,
                  const ClipLimits& limits = {});
