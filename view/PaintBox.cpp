#include "PaintBox.h"

#include "ChangedPixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The cursor follows the pointer without a button held down.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::SetZoom(qreal newZoom)
{
    if (newZoom == zoom || newZoom <= 0)
        return;
    zoom = newZoom;
    // The canvas is made anew at the next paint, for the new ratio.
    update();
    emit Zoomed();
}

qreal PaintBox::CanvasRatio() const
{
    return std::max<qreal>(1, devicePixelRatioF() * zoom);
}

QSize PaintBox::CanvasSize() const
{
    return (QSizeF(size()) / zoom).toSize();
}

QRect PaintBox::ToWidget(const QRect& board) const
{
    const int left = qRound(board.left() * zoom), top = qRound(board.top() * zoom);
    const int right = qRound((board.right() + 1) * zoom), bottom = qRound((board.bottom() + 1) * zoom);
    return QRect(left, top, right - left, bottom - top);
}

QPoint PaintBox::ToBoard(QPointF widget) const
{
    // The board pixel under the middle of the widget's pixel; at zoom 1 the
    // point rounded, as Qt rounds it.
    return QPoint(int(std::floor((widget.x() + 0.5) / zoom)), int(std::floor((widget.y() + 0.5) / zoom)));
}

void PaintBox::EnsureCanvas()
{
    const qreal ratio = CanvasRatio();
    const QSize logical = CanvasSize().isEmpty() ? QSize(1, 1) : CanvasSize();
    if (!canvas.isNull() && canvas.devicePixelRatio() == ratio && canvas.deviceIndependentSize().toSize() == logical)
        return;
    canvas = QImage(logical * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    rebuildPending = true;
}

QImage& PaintBox::Canvas()
{
    // This schedules no update: a caller that draws here has to ask for one.
    EnsureCanvas();
    return canvas;
}

void PaintBox::PutImage(QPoint at, const QImage& picture)
{
    EnsureCanvas();
    const QImage image = picture.format() == canvas.format() ? picture : picture.convertToFormat(canvas.format());
    const qreal ratio = canvas.devicePixelRatio();
    const QPoint device(qRound(at.x() * ratio), qRound(at.y() * ratio));
    const QRect changed = ChangedRect(canvas, image, device).translated(device).intersected(canvas.rect());
    if (changed.isEmpty())
        return;
    const int bytes = 4;  // a pixel of either 32-bit format
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memcpy(canvas.scanLine(y) + changed.left() * bytes,
                    image.constScanLine(y - device.y()) + (changed.left() - device.x()) * bytes,
                    size_t(changed.width()) * bytes);
    update(LogicalRect(changed, ratio / zoom));
}

void PaintBox::RequestRebuild()
{
    rebuildPending = true;
    update();
}

void PaintBox::FlushRebuild()
{
    EnsureCanvas();
    // A new canvas also sets this flag, so the board is redrawn after a resize.
    if (rebuildPending)
        Rebuild();
}

void PaintBox::Rebuild()
{
    // Cleared before the callback, so a rebuild requested while drawing stays pending for the next
    // paint.
    rebuildPending = false;
    QPainter painter(&canvas);
    if (OnRebuild)
        OnRebuild(painter);
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    FlushRebuild();
    QPainter painter(this);
    const QRect area = event->rect();
    // The canvas's pixels per pixel of the widget: the screen's ratio, its
    // pixels one to one, unless a zoom below ratio 1 scales it down.
    const qreal ratio = canvas.devicePixelRatio() / zoom;
    if (ratio != devicePixelRatioF())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), canvas, source);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = ToBoard(event->position());
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = ToBoard(event->position());
    emit MouseMove(event->modifiers(), p.x(), p.y());
}
