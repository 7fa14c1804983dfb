#pragma once
// What the board shows, read-only: for whoever tells it elsewhere (the
// accessibility bus) without reaching into the board's timers or widgets.

#include "Game.h"

#include <QStringList>

// The move made last: who, from where to where, a copy (1) or a jump (2),
// and how many pieces it takes.
struct PlayedMove {
    int Player = 0;
    CellPoint From;
    CellPoint To;
    int Kind = 0;
    int32_t Taken = 0;
};

class BoardReadout {
public:
    virtual ~BoardReadout() = default;

    // The game as drawn: the real board, the turn and the scores.
    virtual const Game& ShownGame() const = 0;
    // The selected piece, or NoCell.
    virtual CellPoint SelectedCell() const = 0;
    // The cell with the suggestion's ring while it shows, or NoCell.
    virtual CellPoint RingCell() const = 0;
    // The one gate of input: a move has been handed over and may be made.
    virtual bool AwaitsMove() const = 0;
    // A computer's move has been handed over and waits to be made.
    virtual bool ComputerMoveWaits() const = 0;
    // Where the keys act on the board, and whether the board has the focus.
    virtual CellPoint FocusCell() const = 0;
    virtual bool KeysOnBoard() const = 0;
    // The text drawn over the board, line by line.
    virtual const QStringList& BannerLines() const = 0;
    virtual PlayedMove LastMove() const = 0;
};
