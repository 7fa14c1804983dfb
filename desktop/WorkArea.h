#pragma once
// The main window over the whole work area of its screen.

class QWidget;

// On Wayland, where a client can neither place its window nor learn where
// the panels are, the compositor is asked for the maximised state and
// fills the work area itself. On X11 the window, frame included, is laid
// over the screen's available area at its top left corner. Before the
// window is shown this goes through Qt's logical geometry, with the frame
// that the window manager says it will give, so that the window first
// shows at its size; called again once it shows, it is placed to the device
// pixel at any ratio. With several screens Qt's logical geometry is the
// guide throughout.
void FillWorkArea(QWidget& window);
