#pragma once
// A set of damaged clip files, each wrong in one way, for the tests and as
// the seeds of fuzzing the clip decoder.

#include <QString>

bool WriteBrokenClips(const QString& folder);
