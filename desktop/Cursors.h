#pragma once
// A cursor from a picture, its hot spot given in logical pixels.

#include <QCursor>
#include <QPoint>

class QPixmap;

// Qt passes a cursor's hot spot on to the window system as given, and the
// two read it differently: X11 in the pixels of the cursor's image,
// Wayland (and the offscreen platform) in logical pixels. Every Qt
// from 6.4 on does so; here the hot spot lands on the same point of the
// picture on both, at any device pixel ratio.
QCursor CursorFor(const QPixmap& art, QPoint hotSpot);

class QWidget;

// Keeps a child's cursor to the child, from the start. Qt 6.4 shows a
// child's cursor over its whole window when it takes the pointer to be over
// the child and it is not: on Wayland, from the start (seen on mutter: the
// board's hand over the buttons and the empty field until the pointer
// crossed the board). Whenever the child's cursor changes, its window shows
// or changes its size or state, or the pointer enters it or crosses the
// child's edge, the window shows the child's cursor if the window system
// put the pointer over the child, and its own cursor otherwise. A difference of the platforms, not gated: no Qt is known to take
// the position of a Wayland pointer from its first enter.
void KeepCursorInside(QWidget& child);
