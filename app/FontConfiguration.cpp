#include "FontConfiguration.h"

#include <dlfcn.h>

std::future<void> ReadFontConfigurationMeanwhile()
{
    // Fontconfig comes with Qt's own libraries; it is only looked up, never
    // loaded here. Its configuration is made once for the process, safely
    // from any thread: should Qt ask before the worker is done, both read
    // it and one copy is kept.
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return {};
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"));
    if (!init) {
        dlclose(library);
        return {};
    }
    return std::async(std::launch::async, [library, init] {
        init();
        dlclose(library);
    });
}
