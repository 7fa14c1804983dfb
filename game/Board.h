#pragma once
// The board and its pure rules: what lies where, where a piece may go and
// what a landing takes.

#include "GameTypes.h"

#include <array>
#include <cstdint>

class Board {
public:
    // 0 for an empty cell, 1..5 for a piece of that player; 0 off the board.
    uint8_t At(CellPoint p) const { return p.OnBoard() ? cells[p.x][p.y] : 0; }
    uint8_t At(int32_t x, int32_t y) const { return At(CellPoint{x, y}); }
    void Set(CellPoint p, uint8_t value)
    {
        if (p.OnBoard())
            cells[p.x][p.y] = value;
    }
    void Clear() { cells = {}; }

    // The empty cells next to p, and those exactly two cells away, in reading order.
    CellList Steps(CellPoint p) const;
    CellList Jumps(CellPoint p) const;
    // What a move of the piece on from to the empty cell to would be.
    MoveKind KindOf(Move move) const;
    // Every piece around to that is not the mover's, in reading order: the
    // pieces a landing there converts, also those of players already out.
    CellList CapturesAround(CellPoint to, int mover) const;

    int32_t Count(int player) const;
    bool Full() const;

    friend bool operator==(const Board&, const Board&) = default;

private:
    // [x][y] with x, y in 1..10; rows and columns 0 and 11 stay empty.
    std::array<std::array<uint8_t, BoardSize + 2>, BoardSize + 2> cells{};
};
