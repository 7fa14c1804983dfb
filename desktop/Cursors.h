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
