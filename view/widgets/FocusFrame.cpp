/*
 * Decides whether a widget should show its keyboard focus, and paints the mark as a ring cut from
 * two rectangles.
 */
#include "FocusFrame.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

bool ShowsKeyboardFocus(const QWidget* widget)
{
    // Qt marks the window once Tab or Shift+Tab has moved its focus.
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    const QColor colour = palette.color(QPalette::Active, QPalette::Highlight);
    const QRect outer = area.adjusted(1, 1, -1, -1);
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    // Filling the ring alone keeps what is painted inside it: an area 40 wide gives 38 outside and
    // 34 inside.
    QRegion ring = QRegion(outer).subtracted(QRegion(inner));
    for (const QRect& r : ring)
        painter.fillRect(r, colour);
    painter.restore();
}
