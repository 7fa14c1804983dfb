#pragma once
// Finds the clip decoder module of the program: loaded on the first call
// from the program's own folder, never from a search path or the current
// directory. A failure is not kept, so the next call tries again; once
// loaded, the module stays until it is unloaded.

#include "ClipModule.h"

#include <QString>

// The decoder's entry point, or null with reason saying why not.
LoadClipFileEntry LoadDecoderModule(QString& reason);

// Unmaps the module, and with it FFmpeg's libraries; nothing that it made
// may point into it any more. The next LoadDecoderModule loads it again.
void UnloadDecoderModule();
