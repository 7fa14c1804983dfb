#pragma once
// Writes frames as a plain AVI file: uncompressed 24-bit bitmaps stored
// bottom-up, which every player of such clips reads.

#include <QImage>
#include <QString>

#include <vector>

bool WriteClip(const QString& fileName, const std::vector<QImage>& frames, int framesPerSecond,
               QString& error);
