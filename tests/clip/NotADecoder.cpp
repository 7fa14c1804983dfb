// A loadable module that is not the clip decoder: it loads, but lacks the
// decoder's entry point.
extern "C" __attribute__((visibility("default"))) int ovilane_something_else()
{
    return 0;
}
