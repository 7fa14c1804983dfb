#pragma once
// The main window's content at a zoom. At the design size and above every
// place, size and font is the design's; in a smaller window (a tiled half
// screen, a small screen at a high scale) all of them are the design's
// times one zoom that fits, so that nothing overlaps or is cut off and the
// board stays whole and square.

#include "BoardGeometry.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

class ZoomLayout {
public:
    // The client area the design needs: the board picture's 500 pixels
    // high, and wide enough that the panels centred right of it clear it.
    static constexpr QSize DesignSize{763, BoardPixels};
    // Below this the captions and the statistics become too small to read.
    static constexpr qreal MinimumZoom = 0.6;

    // The zoom for a client area: 1 at the design size and above, else the
    // largest at which the design fits, in whole pixels of the board's side.
    static qreal ZoomFor(QSize client);
    // The smallest client area at which the window still works.
    static QSize MinimumSize();

    // Places a widget at a rectangle of the design, now and at every zoom.
    void Place(QWidget* widget, const QRect& design);
    // Places a widget at a point of the design; it sizes itself to its
    // content (adjustSize) at every zoom.
    void PlaceSized(QWidget* widget, QPoint design);
    // Gives a widget a font of the design's pixel size, at every zoom.
    void SetFont(QWidget* widget, const QFont& design);

    void SetZoom(qreal zoom);
    qreal Zoom() const { return zoom; }
    // A rectangle of the design in the window, each edge on the nearest pixel.
    QRect ToWindow(const QRect& design) const;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect design;
        bool sized;  // by its content
    };
    struct Font {
        QPointer<QWidget> widget;
        QFont design;
    };
    void Apply(const Placed& p) const;
    void Apply(const Font& f) const;

    std::vector<Placed> placed;
    std::vector<Font> fonts;
    qreal zoom = 1;
};
