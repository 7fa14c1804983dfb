#pragma once
// The clip decoder as a module of its own: FFmpeg and the many libraries
// behind it are mapped only when the first clip is opened, not at launch.
// The module and the clip control are built from one tree, so the entry
// point takes the decoder's own types.

#include "ClipDecoder.h"

// Decodes the clip file as LoadClipFile does, with the default limits but
// for frames of the given size.
using LoadClipFileEntry = bool (*)(const QString& fileName, QSize frameSize, DecodedClip& clip, QString& reason);

inline constexpr char ClipModuleEntry[] = "ovilane_load_clip_file";
