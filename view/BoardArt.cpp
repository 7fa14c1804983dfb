#include "BoardArt.h"

#include "Cursors.h"
#include "ScaledArt.h"

void BoardArt::Load(qreal canvasRatio, qreal screenRatio)
{
    scale = ArtScale(canvasRatio);
    for (int v = 0; v <= PlayerCount; ++v)
        cellImages[v] = LoadScaledArt(QStringLiteral(":/images/cell%1.png").arg(v), canvasRatio);
    boardPicture = QPixmap();

    // In the order of BoardCursor.
    static const char* const names[] = {"CURSIMPL", "CURPLUS", "CURMINUS", "CURQEST", "CURNO"};
    for (int i = 0; i < 5; ++i) {
        const QPixmap art = LoadScaledArt(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(names[i])), screenRatio);
        // Every cursor points with its fingertip at logical 6, 0.
        cursors[i] = CursorFor(art, QPoint(6, 0));
    }
}

const QPixmap& BoardArt::BoardPicture()
{
    if (boardPicture.isNull())
        boardPicture = LoadScaledArt(QStringLiteral(":/images/board.png"), scale);
    return boardPicture;
}

std::optional<BoardCursor> BoardArt::Which(const QCursor& cursor) const
{
    if (cursor.shape() != Qt::BitmapCursor)
        return std::nullopt;
    for (int i = 0; i < 5; ++i)
        if (cursors[i].pixmap().cacheKey() == cursor.pixmap().cacheKey())
            return static_cast<BoardCursor>(i);
    return std::nullopt;
}
