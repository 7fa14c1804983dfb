#pragma once
// A dialog shown inside its parent's window rather than as a window of its
// own: where the compositor, not the program, places windows (Wayland), the
// only way to have it centred over the game on every desktop. A Wayland
// client can neither place a window nor learn where its windows are, and
// compositors read xdg_toplevel.set_parent each their own way (mutter put a
// dialog at the top left, weston anywhere in the work area). Not a fault of
// Qt's, so on every Qt version; it can go when every compositor the game
// meets centres a dialog over its parent.
//
// The dialog becomes a child of that window, over a pane that takes every
// press meant for the window while the dialog shows, so the window behind
// it is blocked as by a modal dialog, and the window does not close. It is
// centred over the window at each showing and whenever either changes size
// (unless dragged by its title bar, when it is only kept inside), and it
// wears one frame of its own in the style and palette of the desktop: a
// one-pixel border and a title bar with a close box only. The keys go to
// it from its showing, and Tab goes round its own controls. open() and
// exec() work as on a window; on the accessibility bus it keeps its role,
// is named by its title, and its controls are its children.

class QDialog;

// Before the dialog is first shown; its parent's window is the host. A
// dialog without a parent is left as it is.
void ShowInsideWindow(QDialog& dialog);
