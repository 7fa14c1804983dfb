#include "PaintBox.h"

#include "ChangedPixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The cursor follows the pointer without a button held down.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::EnsureCanvas()
{
    const qreal ratio = devicePixelRatioF();
    const QSize logical = size().isEmpty() ? QSize(1, 1) : size();
    if (!canvas.isNull() && canvas.devicePixelRatio() == ratio && canvas.deviceIndependentSize().toSize() == logical)
        return;
    canvas = QImage(logical * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    rebuildPending = true;
}

QImage& PaintBox::Canvas()
{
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
    update(LogicalRect(changed, ratio));
}

void PaintBox::RequestRebuild()
{
    rebuildPending = true;
    update();
}

void PaintBox::FlushRebuild()
{
    EnsureCanvas();
    if (rebuildPending)
        Rebuild();
}

void PaintBox::Rebuild()
{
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
    const qreal ratio = canvas.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), canvas, source);
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMove(event->modifiers(), p.x(), p.y());
}
