#include "Cursors.h"

#include "Platform.h"

#include <QPixmap>

QCursor CursorFor(const QPixmap& art, QPoint hotSpot)
{
    const qreal scale = OnX11() ? art.devicePixelRatio() : 1;
    return QCursor(art, qRound(hotSpot.x() * scale), qRound(hotSpot.y() * scale));
}
