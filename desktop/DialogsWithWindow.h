#pragma once
// Keeps the dialogs of a window with it: a dialog that a window manager
// minimised on its own comes back when the user turns to the window.

class QWidget;

// Once, from the window, for the dialogs that are its direct children.
void KeepDialogsWithWindow(QWidget& window);
