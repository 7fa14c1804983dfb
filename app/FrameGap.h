#pragma once
// Qt 6.4's Wayland client frees a window's pending frame callback twice
// when the window goes at the very moment the compositor answers it: once
// on its frame thread, once in the main thread, and libwayland aborts. The
// window that animates while it closes (the board) meets it at exit. Right
// after an update request the answer has been taken and no new frame has
// been committed: a window hidden then frees nothing twice.

#include <functional>

class QWindow;

// Runs then once, at the window's next update request, or after a short
// guard time should none come (a compositor answers no frames of a window
// it does not show).
void AtNextFrameGap(QWindow& window, std::function<void()> then);
