#pragma once
// Writes frames as a plain AVI file of bitmaps stored bottom-up, which
// every player of such clips reads.

#include <QImage>
#include <QString>

#include <vector>

enum class ClipEncoding {
    Rgb24,    // uncompressed, 24 bits a pixel: the program's own clips
    Rgb555,   // uncompressed, 16 bits a pixel
    Rle8,     // run-length coded against a palette of up to 256 colours
};

// A null image writes an empty chunk: the frame before it shows again.
bool WriteClip(const QString& fileName, const std::vector<QImage>& frames, int framesPerSecond,
               QString& error, ClipEncoding encoding = ClipEncoding::Rgb24);
