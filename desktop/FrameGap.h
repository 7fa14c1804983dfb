#pragma once
// Workaround: Qt 6.4.0 to 6.4.2 on Wayland abort at exit, now and then
// (2 in about 110 sanitizer runs under load), when a window that animates
// while it closes (the board) goes at the very moment the compositor
// answers its frame callback: Qt's Wayland client frees that callback
// twice, on its frame thread and in the main thread, and libwayland
// aborts. Right after an update request the answer has been taken and no
// new frame has been committed: a window hidden then frees nothing twice.
// Gated on FreesFrameCallbackTwice (QtFaults.h): it goes by itself from Qt
// 6.4.3 on, and the code with the program's move to Qt 6.5.

#include <functional>

class QWidget;
class QWindow;

// Whether the window closes by itself, between two frames: then it takes
// no close request until it does, and the caller leaves this one ignored.
// Otherwise (not on Wayland, or a Qt without the fault) the caller closes
// it now.
bool CloseBetweenFrames(QWidget& window);

// Runs then once, at the window's next update request, or after a short
// guard time should none come (a compositor answers no frames of a window
// it does not show).
void AtNextFrameGap(QWindow& window, std::function<void()> then);
