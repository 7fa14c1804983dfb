#pragma once
// The frame of the settings dialog and the message boxes: a title and a
// close box, nothing to minimise or maximise, so that a window the game
// waits on cannot be put out of sight.

class QWidget;

// On X11 the window manager draws the frame, told by the window type and
// the Motif hints; on Wayland, where Qt would draw a frame of its own with
// all three buttons, the dialog draws its own (GiveOwnTitleBar).
void GiveCloseButtonOnly(QWidget& dialog);

// No frame from Qt or the compositor: a title bar of the dialog's own
// across the top and a one-pixel border round it. The dialog's contents
// move inside; a fixed size grows by the frame. Takes effect at the first
// showing, when the contents are complete.
void GiveOwnTitleBar(QWidget& dialog);

// A dialog that a window manager minimised anyway is shown again, raised
// and active; one that is not minimised is left as it is.
void BringBackMinimised(QWidget& dialog);
