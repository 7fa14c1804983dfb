#pragma once
// How the settings dialog and the message boxes show: with a title and a
// close box, nothing to minimise or maximise, so that a dialog the game
// waits on cannot be put out of sight; and centred, over the game's window
// or on the screen.

class QDialog;

enum class DialogPlace {
    OverWindow,    // over its parent's window (Qt's own placement of a dialog)
    ScreenCentre,  // in the middle of the screen, frame included
};

// Before the dialog is first shown. Where the program places its windows
// (X11) the window manager draws the frame, told by the window type and the
// Motif hints, and the dialog is placed as asked. Where it cannot (Wayland)
// the dialog shows inside its parent's window (DialogInsideWindow.h),
// centred over it, which is the middle of the screen's work area there.
void DialogWithCloseOnly(QDialog& dialog, DialogPlace place = DialogPlace::OverWindow);
