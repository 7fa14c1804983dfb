#include "QuitWithoutTeardown.h"

#include "Platform.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void QuitWithoutTeardown()
{
    if (!OnWayland())
        return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // What the program holds is reachable from here; what it lost is
    // reported, and ends the process with the sanitizer's status.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}
