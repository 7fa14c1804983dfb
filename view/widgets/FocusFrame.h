#pragma once
// The frame of a control that has the keyboard focus. It shows only once the
// focus has moved by keys in that window, so a mouse user never sees it.

class QPainter;
class QPalette;
class QRect;
class QWidget;

bool ShowsKeyboardFocus(const QWidget* widget);
// A two-pixel frame in the highlight colour just inside area.
void DrawFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette);
