#pragma once
// Draws the board into its canvas: every cell from the position, at once
// when one changes, and the suggestion's ring pulsing over its cell.

#include "BoardArt.h"
#include "Board.h"

#include <QImage>
#include <QObject>
#include <QTimer>

#include <map>
#include <utility>

class BoardCanvas;
class QPainter;

class BoardPainting : public QObject {
    Q_OBJECT
public:
    BoardPainting(const Board& position, BoardCanvas& canvas, BoardArt& art, QObject* parent = nullptr);

    // Into the canvas now, as the position holds it.
    void DrawCell(CellPoint c);
    // Every cell, over the board picture already drawn: the canvas's rebuild.
    void DrawCells(QPainter& painter);
    // The art was drawn anew for another ratio.
    void ArtChanged() { composedCells.clear(); }

    // The ring moves (NoCell: it goes); a new ring first shows at the next
    // tick of its pulse, which runs every RingTickMs while it shows.
    void MoveRing(CellPoint before, CellPoint now);
    static constexpr int RingTickMs = 50;

private:
    void TickRing();
    const QImage& ComposedCell(CellPoint c, uint8_t value);
    // The cell picture at a cell's device size (35 x 35 at the ratio by default).
    void CreateCellBitmap(QSize device = {});

    const Board& position;
    BoardCanvas& canvas;
    BoardArt& art;
    QImage cellBitmap;
    // Each cell picture as the canvas takes it, by the cell's art (its value
    // and where it lies on the device pixels) and ring radius (0: none),
    // composed once: a tick of the ring only copies pixels.
    std::map<std::pair<qint64, int32_t>, QImage> composedCells;
    CellPoint ring;
    int32_t ringRadius = 0;
    int32_t ringStep = 2;
    QTimer ringTimer;
};
