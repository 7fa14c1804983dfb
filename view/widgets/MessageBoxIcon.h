#pragma once
// The message boxes' icons drawn for the ratio of the screen they show on.

class QMessageBox;

// Puts the program's own picture of the box's icon (question, warning or
// error), drawn for the box's device pixel ratio, in place of the style's
// icon, which above 1x is a small picture enlarged. Call it once the box
// has its icon and its parent.
void GiveScaledIcon(QMessageBox& box);
