#pragma once
// The board's art for the screen it shows on: the cell pictures, the board
// picture and the cursors, drawn for the screen's ratio.

#include "GameTypes.h"

#include <QCursor>
#include <QPixmap>

#include <array>
#include <optional>

// What the cursor over the board tells.
enum class BoardCursor : uint8_t {
    Pointer,  // a person's turn, or the game over
    Copy,     // a press copies the selected piece here
    Jump,     // a press jumps it here
    Select,   // a press selects this piece
    Refused,  // a press here does nothing
};

class BoardArt {
public:
    // The pictures for a canvas of this ratio; the cursors for the screen's
    // own ratio, whatever the board's zoom.
    void Load(qreal canvasRatio, qreal screenRatio);
    // The ratio the art is drawn for, 0 before any.
    qreal Scale() const { return scale; }

    // The pictures of cells holding 0..5: 1..5 show the players' pieces.
    const std::array<QPixmap, PlayerCount + 1>& CellImages() const { return cellImages; }
    // Read at the first use: at the start a worker still reads it.
    const QPixmap& BoardPicture();
    const QCursor& Cursor(BoardCursor which) const { return cursors[static_cast<int>(which)]; }
    // Which of the cursors this one is, if any.
    std::optional<BoardCursor> Which(const QCursor& cursor) const;

private:
    qreal scale = 0;
    std::array<QPixmap, PlayerCount + 1> cellImages;
    QPixmap boardPicture;
    std::array<QCursor, 5> cursors;
};
