/*
 * Paints a dialog's title bar with plain QPainter calls: a gradient strip with the window's title
 * and a bevelled close box at its right end. The bar is a child of the dialog and reads title,
 * active state and native window from window() when it needs them, so it keeps no copy that could
 * go stale. Code outside sets the bar's width, and the resize event that follows puts the close
 * box in place.
 */
#include "DialogTitleBar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

// Raised or sunken, with the light on the top left.
void DrawBevel(QPainter& p, const QRect& r, bool sunken)
{
    const QColor light(255, 255, 255), face(192, 192, 192), shadow(128, 128, 128), dark(0, 0, 0);
    p.fillRect(r, face);
    const QColor outerTopLeft = sunken ? dark : light, outerBottomRight = sunken ? light : dark;
    // When sunken, the inner line takes the face colour and so disappears; only the raised box has
    // a second, softer shadow.
    const QColor innerBottomRight = sunken ? face : shadow;
    p.setPen(outerTopLeft);
    // The top and left lines stop one pixel short, leaving the corners to the bottom and right
    // lines: in a 20 by 20 box the top runs from x 0 to 18 and the right edge fills x 19.
    p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    p.setPen(outerBottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(innerBottomRight);
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
}

}  // namespace

DialogCloseButton::DialogCloseButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("DialogCloseButton"));
    setAccessibleName(QStringLiteral("Закрыть"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(Size, Size);
}

void DialogCloseButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool sunken = isDown();
    DrawBevel(p, rect(), sunken);
    // A cross of two strokes, two pixels wide, nudged as the button sinks.
    const QPointF shift = sunken ? QPointF(1, 1) : QPointF(0, 0);
    // A QRectF ends at left plus width, so the box of 20 gives a cross from 6 to 14, or from 7 to
    // 15 while pressed.
    const QRectF cross = QRectF(rect()).adjusted(6, 6, -6, -6).translated(shift);
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.bottomLeft(), cross.topRight());
}

DialogTitleBar::DialogTitleBar(QWidget* dialog) : QWidget(dialog), closeButton(new DialogCloseButton(this))
{
    setObjectName(QStringLiteral("DialogTitleBar"));
    setFixedHeight(Height);
    connect(closeButton, &QAbstractButton::clicked, dialog, &QWidget::close);
    // The title is read at paint time, so a repaint is enough to show a new one.
    connect(dialog, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
}

void DialogTitleBar::resizeEvent(QResizeEvent*)
{
    // A bar 200 wide puts the box at x 178, which leaves 2 pixels to its right; Height is the box
    // plus this margin above and below.
    closeButton->move(width() - ButtonMargin - DialogCloseButton::Size, ButtonMargin);
}

bool DialogTitleBar::event(QEvent* event)
{
    // Drawn in the colours of an active or an inactive window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

void DialogTitleBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
    shade.setColorAt(1, active ? QColor(16, 132, 208) : QColor(192, 192, 192));
    p.fillRect(rect(), shade);

    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(active ? Qt::white : QColor(212, 208, 200));
    // Keeps the title clear of the box and the margins on both its sides, 24 pixels in all; a
    // longer title is elided to this width.
    const QRect text = rect().adjusted(4, 0, -(2 * ButtonMargin + DialogCloseButton::Size), 0);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
}

void DialogTitleBar::mousePressEvent(QMouseEvent* event)
{
    // The compositor moves the window: a Wayland client cannot place itself.
    if (event->button() == Qt::LeftButton && window()->windowHandle() && window()->windowHandle()->startSystemMove())
        return;
    // Reached for other buttons, without a native window, or when the platform declines the move;
    // the press then goes on to the parent widget.
    event->ignore();
}

void DialogTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A dialog has nothing to maximise: a double click on its bar does nothing.
    event->accept();
}
