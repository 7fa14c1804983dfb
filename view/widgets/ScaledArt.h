#pragma once
// The program's pictures for the ratio they show at. At 1x, 1.5x and 2x
// they are the shipped files ("cell1.png", "cell1@1.5x.png",
// "cell1@2x.png"); any other ratio (a screen at 1.25x, a zoomed window)
// gets them drawn at run time from the same description, every edge on a
// device pixel, never scaled from another set. What is drawn is kept for
// the last few ratios, so a repeated ratio costs nothing.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

// The ratio the art is drawn for at a device pixel ratio: the ratio itself
// within 0.5 to 4 (a painter scales beyond), 1 for one that is no number
// or not positive. Below 1 the art is drawn at the ratio too: a 1x picture
// scaled down would blend every rod and outline into its neighbours.
qreal ArtScale(qreal devicePixelRatio);

// The scale of the clips for a ratio: 1, 1.5 or 2, the next larger one,
// as the clips are shipped at these three only.
qreal ClipScale(qreal devicePixelRatio);

// The name of a picture or clip file shipped for a scale.
QString ScaledArtName(const QString& name, qreal scale);

// The picture of a resource name (":/images/cell1.png") drawn for the
// ratio, carrying its art scale as its device pixel ratio, so that it
// covers the logical size of its 1x form. Null for a name that is none of
// the program's pictures.
QPixmap LoadScaledArt(const QString& name, qreal devicePixelRatio);

// The picture of a cell holding value (0..5) as it lies on the board's
// device pixels with its top left corner at the logical point at: its size
// is that of the device pixels the cell covers there (at 1.75x 61 or 62),
// and its edges inside fall where the board's own do.
QImage LoadCellArt(int value, qreal devicePixelRatio, QPoint at);

// Has every picture of the program read (or drawn) for the ratio by a
// worker thread, so that the start-up decodes them while Qt builds the
// window; LoadScaledArt takes them from there, waiting for the worker if
// need be, and reads them itself at any other ratio. One preparation at a
// time: a call while one is in flight does nothing.
void PrepareScaledArt(qreal devicePixelRatio);

// Forgets everything drawn or loaded, and waits for a preparation.
void ClearScaledArt();
