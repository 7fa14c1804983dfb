// The sanitizer build's options, built into every program of that build:
// a program started by CTest, by a test's harness, by a script or by hand
// runs with the same ones. The first report ends the program with an
// error; the full unwinder gives the long stacks that the suppressions of
// the leaks that are not ours (lsan.supp, built in as LsanSuppressions)
// are matched against. Options given in ASAN_OPTIONS and its kin still
// come on top.

#include "lsan_suppressions.h"

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:halt_on_error=1:abort_on_error=0:fast_unwind_on_malloc=0";
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions()
{
    return LsanSuppressions;
}

}
