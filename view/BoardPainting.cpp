#include "BoardPainting.h"

#include "BoardCanvas.h"
#include "BoardGeometry.h"
#include "ScaledArt.h"

#include <QPainter>

namespace {
// Where a logical point of the board falls on the canvas: on the nearest
// device pixel, as BoardCanvas::PutImage lays it.
QPointF OnDevicePixel(int x, int y, qreal ratio)
{
    return QPointF(qRound(x * ratio) / ratio, qRound(y * ratio) / ratio);
}
}  // namespace

BoardPainting::BoardPainting(const Board& position, BoardCanvas& canvas, BoardArt& art, QObject* parent)
    : QObject(parent), position(position), canvas(canvas), art(art)
{
    ringTimer.setInterval(RingTickMs);
    connect(&ringTimer, &QTimer::timeout, this, &BoardPainting::TickRing);
    CreateCellBitmap();
}

void BoardPainting::CreateCellBitmap(QSize device)
{
    const qreal ratio = canvas.CanvasRatio();
    if (device.isEmpty())
        device = QSize(CellSize, CellSize) * ratio;
    cellBitmap = QImage(device, QImage::Format_RGB16);
    cellBitmap.setDevicePixelRatio(ratio);
    cellBitmap.fill(Qt::black);
}

const QImage& BoardPainting::ComposedCell(CellPoint c, uint8_t value)
{
    const qreal ratio = canvas.CanvasRatio();
    const uint8_t shown = value <= PlayerCount ? value : 0;
    const int32_t radius = ring == c && ringRadius > 0 ? ringRadius : 0;
    // The device pixels of the cell's rectangle, its edges on the nearest
    // ones: at 1.75x a cell is 61 or 62 pixels wide and high, and no cell
    // covers a pixel of the rod beside it that its rectangle does not. Its
    // picture is drawn for where it lies, so that it covers them exactly.
    const CellRectangle r = CellRect(c);
    const QPoint corner(qRound(r.Left * ratio), qRound(r.Top * ratio));
    const QSize device(qRound(r.Right * ratio) - corner.x(), qRound(r.Bottom * ratio) - corner.y());
    const QImage cellArt = LoadCellArt(shown, ratio, QPoint(r.Left, r.Top));
    QImage& composed = composedCells[{cellArt.cacheKey(), radius}];
    if (!composed.isNull() && composed.size() == device)
        return composed;
    if (cellBitmap.size() != device || cellBitmap.devicePixelRatio() != ratio)
        CreateCellBitmap(device);
    // Wholly painted before the picture goes over it: should the picture
    // fall short of the rectangle, no pixel shows what memory held.
    cellBitmap.fill(QColor(0, 104, 0));
    {
        QPainter cell(&cellBitmap);
        if (cellArt.devicePixelRatio() == ratio) {
            cell.drawImage(QPoint(0, 0), cellArt);
        } else {
            cell.setRenderHint(QPainter::SmoothPixmapTransform);
            cell.drawImage(QRectF(0, 0, CellSize, CellSize), cellArt);
        }
        if (radius > 0) {
            // A two-pixel ring whose outermost pixels lie radius pixels from
            // the middle pixel (17, 17); the piece shows through. It keeps
            // to the board's device grid as the picture does.
            cell.translate((r.Left * ratio - corner.x()) / ratio, (r.Top * ratio - corner.y()) / ratio);
            const qreal middle = CellSize / 2 + 0.5;
            cell.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 2));
            cell.setBrush(Qt::NoBrush);
            cell.drawEllipse(QPointF(middle, middle), radius - 0.5, radius - 0.5);
        }
    }
    // Converted as the canvas would convert it.
    composed = cellBitmap.convertToFormat(QImage::Format_RGB32);
    return composed;
}

void BoardPainting::DrawCell(CellPoint c)
{
    if (!c.OnBoard())
        return;
    const CellRectangle r = CellRect(c);
    canvas.PutImage(QPoint(r.Left, r.Top), ComposedCell(c, position.At(c)));
}

void BoardPainting::DrawCells(QPainter& painter)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const CellRectangle r = CellRect(x, y);
            painter.drawImage(OnDevicePixel(r.Left, r.Top, ratio), ComposedCell({x, y}, position.At(x, y)));
        }
}

void BoardPainting::MoveRing(CellPoint before, CellPoint now)
{
    if (before.IsCell()) {
        ringRadius = 0;
        ringTimer.stop();
        DrawCell(before);
    }
    if (now.IsCell()) {
        ring = now;
        ringRadius = 5;
        ringStep = 2;
        ringTimer.start();
    }
}

void BoardPainting::TickRing()
{
    DrawCell(ring);
    ringRadius += ringStep;
    if (ringRadius > 11 || ringRadius < 5)
        ringStep = -ringStep;
}
