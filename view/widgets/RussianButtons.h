#pragma once
// The message boxes' standard buttons in Russian, set on each box so that
// they read so even where Qt's own translation is not installed.

class QMessageBox;

void SetRussianButtonTexts(QMessageBox& box);
