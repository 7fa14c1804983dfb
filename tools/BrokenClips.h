#pragma once
// A set of damaged clip files, each wrong in one way, for the tests and as
// the seeds of fuzzing the clip decoder.

#include <QString>

bool WriteBrokenClips(const QString& folder);

// The same seven frames in the other encodings the program reads: a
// run-length coded one and a 16-bit uncompressed one; and a clip whose
// second and sixth frames are empty chunks that repeat the frame before.
bool WriteOtherEncodings(const QString& folder);

// A good clip one frame short of the selection clip, and far short of the
// conversion clip: the game refuses it as either.
bool WriteShortClip(const QString& folder);
