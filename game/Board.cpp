#include "Board.h"

#include <cstdlib>

CellList Board::Steps(CellPoint p) const
{
    CellList list;
    for (int32_t y = p.y - 1; y <= p.y + 1; ++y)
        for (int32_t x = p.x - 1; x <= p.x + 1; ++x)
            if (CellPoint{x, y}.OnBoard() && cells[x][y] == 0)
                list.Add({x, y});
    return list;
}

CellList Board::Jumps(CellPoint p) const
{
    CellList list;
    for (int32_t y = p.y - 2; y <= p.y + 2; ++y)
        for (int32_t x = p.x - 2; x <= p.x + 2; ++x)
            if (CellPoint{x, y}.OnBoard() && (std::abs(y - p.y) == 2 || std::abs(x - p.x) == 2) && cells[x][y] == 0)
                list.Add({x, y});
    return list;
}

MoveKind Board::KindOf(Move move) const
{
    if (!move.from.OnBoard() || !move.to.OnBoard() || At(move.from) == 0 || At(move.to) != 0)
        return MoveKind::None;
    const int32_t dx = std::abs(move.to.x - move.from.x), dy = std::abs(move.to.y - move.from.y);
    const int32_t distance = dx > dy ? dx : dy;
    return distance == 1 ? MoveKind::Copy : distance == 2 ? MoveKind::Jump : MoveKind::None;
}

CellList Board::CapturesAround(CellPoint to, int mover) const
{
    CellList captured;
    for (int32_t y = to.y - 1; y <= to.y + 1; ++y)
        for (int32_t x = to.x - 1; x <= to.x + 1; ++x) {
            const uint8_t v = At(x, y);
            if (v != 0 && v != mover)
                captured.Add({x, y});
        }
    return captured;
}

int32_t Board::Count(int player) const
{
    int32_t n = 0;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            n += cells[x][y] == player;
    return n;
}

bool Board::Full() const
{
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            if (cells[x][y] == 0)
                return false;
    return true;
}
