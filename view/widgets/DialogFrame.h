#pragma once
// The frame of the settings dialog and the message boxes: a title and a
// close box, nothing to minimise or maximise, so that a window the game
// waits on cannot be put out of sight.

class QWidget;

void GiveCloseButtonOnly(QWidget& dialog);

// A dialog that a window manager minimised anyway is shown again, raised
// and active; one that is not minimised is left as it is.
void BringBackMinimised(QWidget& dialog);
