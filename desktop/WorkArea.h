#pragma once
// The main window over the whole work area of its screen.

class QWidget;

// On Wayland, where a client can neither place its window nor learn where
// the panels are, the compositor is asked for the maximised state and
// fills the work area itself. On X11 the window, frame included, is laid
// over the screen's available area at its top left corner, to the device
// pixel at any ratio: called again once the window manager has framed the
// window, it fits the frame too. Before the window exists, or with several
// screens, Qt's logical geometry is the guide.
void FillWorkArea(QWidget& window);
