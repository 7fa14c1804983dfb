/*
 * Scans the squares around a cell to find where a piece may go and what a landing converts.
 * FindTargets refills two lists kept in the game, and TargetKind answers from them, so FindTargets
 * must have run last on the piece in question. Reads go through GetCell and writes through
 * SetCell, which makes the same rules work on the trial board.
 */
#include "Game.h"

#include <cstdlib>

namespace {
bool OnBoard(int32_t x, int32_t y) { return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize; }

void Append(TargetList& list, int32_t x, int32_t y)
{
    // Counting first puts the first point at index 1.
    ++list.Count;
    list.Points[list.Count] = {x, y};
}
}  // namespace

void Game::FindTargets(CellPoint p)
{
    // Both lists come in reading order; the evaluation relies on it.
    StepTargets.Count = 0;
    // The centre needs no test: the piece standing there makes it non-empty.
    for (int32_t y = p.y - 1; y <= p.y + 1; ++y)
        for (int32_t x = p.x - 1; x <= p.x + 1; ++x)
            if (OnBoard(x, y) && GetCell(x, y) == 0)
                Append(StepTargets, x, y);

    JumpTargets.Count = 0;
    // The 5 by 5 square less its inner 3 by 3 leaves 16 cells; from (1, 1) only 5 are on the
    // board.
    for (int32_t y = p.y - 2; y <= p.y + 2; ++y)
        for (int32_t x = p.x - 2; x <= p.x + 2; ++x)
            if (OnBoard(x, y) && (std::abs(y - p.y) == 2 || std::abs(x - p.x) == 2) && GetCell(x, y) == 0)
                Append(JumpTargets, x, y);
}

bool Game::InTargetList(const TargetList& list, CellPoint p)
{
    for (int32_t i = 1; i <= list.Count; ++i)
        if (list.Points[i] == p)
            return true;
    return false;
}

int Game::TargetKind(CellPoint p) const
{
    if (InTargetList(StepTargets, p))
        return 1;
    if (InTargetList(JumpTargets, p))
        return 2;
    return 0;
}

void Game::ApplyMove(CellPoint from, CellPoint to, int kind)
{
    // A jump empties its origin; a step clones the piece.
    if (kind == 2)
        SetCell(from, 0);
    SetCell(to, static_cast<uint8_t>(CurrentPlayer));
}

TargetList Game::CollectCaptures(CellPoint t) const
{
    // Every piece not the mover's converts, also those of players already out.
    TargetList captured;
    for (int32_t y = t.y - 1; y <= t.y + 1; ++y)
        for (int32_t x = t.x - 1; x <= t.x + 1; ++x) {
            if (!OnBoard(x, y))
                continue;
            const uint8_t v = GetCell(x, y);
            if (v != 0 && v != CurrentPlayer)
                Append(captured, x, y);
        }
    return captured;
}
