#pragma once
// Qt reads the system's font configuration, some sixty files, the first
// time a widget measures its text, which the main window does while it is
// built. Asked for on a worker at the start, it is read meanwhile, while
// Qt connects to the display.

#include <future>

// Starts reading it; the future is done once it is read. Nothing is done
// where Qt reads no font configuration (its library is not loaded).
std::future<void> ReadFontConfigurationMeanwhile();
