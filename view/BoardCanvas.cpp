#include "BoardCanvas.h"

#include "ChangedPixels.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent)
{
    // The cursor follows the pointer without a button held down.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A stop of the Tab chain only: a click on the board leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void BoardCanvas::SetZoom(qreal newZoom)
{
    if (newZoom == zoom || newZoom <= 0)
        return;
    zoom = newZoom;
    // The canvas is made anew at the next paint, for the new ratio.
    update();
    emit Zoomed();
}

qreal BoardCanvas::CanvasRatio() const
{
    return std::max<qreal>(1, devicePixelRatioF() * zoom);
}

QSize BoardCanvas::CanvasSize() const
{
    return (QSizeF(size()) / zoom).toSize();
}

QRect BoardCanvas::ToWidget(const QRect& board) const
{
    const int left = qRound(board.left() * zoom), top = qRound(board.top() * zoom);
    const int right = qRound((board.right() + 1) * zoom), bottom = qRound((board.bottom() + 1) * zoom);
    return QRect(left, top, right - left, bottom - top);
}

QPoint BoardCanvas::ToBoard(QPointF widget) const
{
    // The board pixel under the middle of the widget's pixel; at zoom 1 the
    // point rounded, as Qt rounds it.
    return QPoint(int(std::floor((widget.x() + 0.5) / zoom)), int(std::floor((widget.y() + 0.5) / zoom)));
}

void BoardCanvas::EnsureCanvas()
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

QImage& BoardCanvas::Canvas()
{
    EnsureCanvas();
    return canvas;
}

void BoardCanvas::PutImage(QPoint at, const QImage& picture)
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

void BoardCanvas::RequestRebuild()
{
    rebuildPending = true;
    update();
}

void BoardCanvas::FlushRebuild()
{
    EnsureCanvas();
    if (rebuildPending)
        Rebuild();
}

void BoardCanvas::Rebuild()
{
    rebuildPending = false;
    QPainter painter(&canvas);
    if (OnRebuild)
        OnRebuild(painter);
}

void BoardCanvas::paintEvent(QPaintEvent* event)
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
    if (hasFocus() && focusFrame.isValid() && area.intersects(FocusFrameShown()))
        DrawFocusFrame(painter);
}

QRect BoardCanvas::FocusFrameArea(const QRect& cell)
{
    // In the gap of nine pixels or more between the cells, clear of the
    // piece, the ring and the clips, which lie on the cell itself.
    return cell.adjusted(-4, -4, 4, 4);
}

QRect BoardCanvas::FocusFrameShown() const
{
    // Around the cell where the zoom puts it, in bands of the widget's pixels.
    return FocusFrameArea(ToWidget(focusFrame));
}

void BoardCanvas::SetFocusFrame(const QRect& cell)
{
    if (cell == focusFrame)
        return;
    if (hasFocus() && focusFrame.isValid())
        update(FocusFrameShown());
    focusFrame = cell;
    if (hasFocus() && focusFrame.isValid())
        update(FocusFrameShown());
}

void BoardCanvas::DrawFocusFrame(QPainter& painter) const
{
    // Black, white, white, black from the outside in, one logical pixel
    // each, every band's edges on the nearest device pixels: it shows on
    // the board's rods and on every piece alike.
    const qreal ratio = devicePixelRatioF();
    auto device = [ratio](const QRect& r) {
        const int left = qRound(r.x() * ratio);
        const int top = qRound(r.y() * ratio);
        return QRect(left, top, qRound((r.x() + r.width()) * ratio) - left, qRound((r.y() + r.height()) * ratio) - top);
    };
    static const QColor bands[] = {Qt::black, Qt::white, Qt::white, Qt::black};
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    const QRect outer = FocusFrameShown();
    for (int k = 0; k < 4; ++k) {
        const QRect band = device(outer.adjusted(k, k, -k, -k));
        const QRect inside = device(outer.adjusted(k + 1, k + 1, -k - 1, -k - 1));
        const QColor& colour = bands[k];
        painter.fillRect(QRect(band.left(), band.top(), band.width(), inside.top() - band.top()), colour);
        painter.fillRect(QRect(band.left(), inside.bottom() + 1, band.width(), band.bottom() - inside.bottom()), colour);
        painter.fillRect(QRect(band.left(), inside.top(), inside.left() - band.left(), inside.height()), colour);
        painter.fillRect(QRect(inside.right() + 1, inside.top(), band.right() - inside.right(), inside.height()), colour);
    }
    painter.restore();
}

void BoardCanvas::keyPressEvent(QKeyEvent* event)
{
    if (OnKey && OnKey(event->key(), event->modifiers()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void BoardCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit FocusTaken(event->reason());
    if (focusFrame.isValid())
        update(FocusFrameShown());
}

void BoardCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit FocusLost();
    if (focusFrame.isValid())
        update(FocusFrameShown());
}

void BoardCanvas::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(ToBoard(event->position()));
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit PointerMoved(ToBoard(event->position()));
}
