#pragma once
// The faults of the toolkit that the game works round, each with the Qt
// releases that have it. A workaround asks here, so that it ends by itself
// on a Qt that no longer needs it.

#include <QVersionNumber>

// The Qt the program runs with (not the one it was built with: the
// libraries and the Wayland plugin may be newer than the headers).
QVersionNumber RunningQt();

// Qt's Wayland client takes a window down (its frame callback, then the
// window itself) without the lock its frame thread holds while it answers
// the window's frames: a window that goes as the compositor answers it is
// freed under that thread (a callback freed twice, a mutex destroyed
// locked). Qt 6.4.0 to 6.4.2; fixed in 6.4.3 and 6.5.0 ("Fix frame sync
// related to unprotected multithread access").
bool FreesFrameCallbackTwice(const QVersionNumber& qt = RunningQt());
