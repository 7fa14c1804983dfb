/*
 * Keeps a list of placed widgets and a list of fonts, each with its design values, and applies
 * them at the current zoom. Registering applies an entry at once; SetZoom goes through both lists
 * again. Sizes are computed from the design and not from the last result, so rounding does not
 * build up.
 */
#include "ZoomLayout.h"

#include <algorithm>
#include <cmath>

qreal ZoomLayout::ZoomFor(QSize client)
{
    // The tighter direction decides. For 600 by 450, 600 / 763 = 0.786 is below 450 / 500 = 0.9,
    // so the board's side becomes 393 pixels and the zoom 393 / 500.
    const qreal fit = std::min(qreal(client.width()) / DesignSize.width(), qreal(client.height()) / DesignSize.height());
    if (fit >= 1)
        return 1;
    // The board's side in whole pixels: its canvas then meets the screen's
    // pixels one to one.
    const int side = std::max(1, int(std::floor(fit * BoardPixels)));
    return qreal(side) / BoardPixels;
}

QSize ZoomLayout::MinimumSize()
{
    // Rounded up so that the zoom does not fall below the minimum: 763 * 0.6 = 457.8 gives a width
    // of 458.
    return QSize(int(std::ceil(DesignSize.width() * MinimumZoom)), int(std::ceil(DesignSize.height() * MinimumZoom)));
}

QRect ZoomLayout::ToWindow(const QRect& design) const
{
    const int left = qRound(design.left() * zoom), top = qRound(design.top() * zoom);
    // QRect's right is the last pixel inside, hence the + 1. Rounding edges instead of sizes keeps
    // rectangles that touch in the design touching at any zoom.
    const int right = qRound((design.right() + 1) * zoom), bottom = qRound((design.bottom() + 1) * zoom);
    return QRect(left, top, right - left, bottom - top);
}

void ZoomLayout::Apply(const Placed& p) const
{
    // The pointer turns null when its widget is deleted; the entry stays in the list and is
    // skipped.
    if (!p.widget)
        return;
    if (p.sized) {
        p.widget->move(ToWindow(p.design).topLeft());
        p.widget->adjustSize();
    } else {
        p.widget->setGeometry(ToWindow(p.design));
    }
}

void ZoomLayout::Apply(const Font& f) const
{
    if (!f.widget)
        return;
    QFont font = f.design;
    // A pixel size has to be above zero.
    font.setPixelSize(std::max(1, qRound(f.design.pixelSize() * zoom)));
    f.widget->setFont(font);
}

void ZoomLayout::Place(QWidget* widget, const QRect& design)
{
    // A widget placed again gets its entry updated; a second entry would bring the old rectangle
    // back into play at the next zoom.
    const auto known = std::find_if(placed.begin(), placed.end(), [widget](const Placed& p) { return p.widget == widget; });
    Placed& p = known != placed.end() ? *known : placed.emplace_back(Placed{widget, design, false});
    p.design = design;
    Apply(p);
}

void ZoomLayout::PlaceSized(QWidget* widget, QPoint design)
{
    placed.push_back({widget, QRect(design, QSize(1, 1)), true});
    Apply(placed.back());
}

void ZoomLayout::SetFont(QWidget* widget, const QFont& design)
{
    fonts.push_back({widget, design});
    Apply(fonts.back());
}

void ZoomLayout::SetZoom(qreal newZoom)
{
    if (newZoom == zoom)
        return;
    zoom = newZoom;
    // Fonts first: a widget sized by its content measures it in its new font.
    for (const Font& f : fonts)
        Apply(f);
    for (const Placed& p : placed)
        Apply(p);
}
