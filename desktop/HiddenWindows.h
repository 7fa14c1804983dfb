#pragma once
// Workaround: Qt 6.4.0 to 6.4.2 on Wayland destroy a window's surface
// without waiting for its frame thread, which may at that moment be
// answering the window's last frame: "QMutex: destroying locked mutex" and
// wait-condition failures on stderr, or libwayland's abort on a callback
// freed twice (seen at the exit question, 1 in about 180 quits). A window
// that hid a moment ago is answered no more. Gated on
// FreesFrameCallbackTwice (QtFaults.h): from Qt 6.4.3 on, the window goes
// at once; the code can go with the program's move to Qt 6.5.

class QWidget;

// Deletes a window that has just hidden (a dialog after its exec): at
// once, or a second later on Wayland with the fault.
void DeleteHiddenWindow(QWidget* window);
