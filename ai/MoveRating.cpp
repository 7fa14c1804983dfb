#include "MoveRating.h"

#include "BoardBits.h"

#include <cstddef>

using namespace boardbits;

namespace {
// The position as bit sets, and for every cell the sum over its 3x3 square
// with own pieces weighing 1 and enemy pieces 16: both counts in one byte
// (at most 9 + 9 * 16).
struct Neighbourhood {
    Bits own = 0, enemy = 0, empty = 0;
    int pieces = 0;
    std::array<uint8_t, PadCells> around{};

    int OwnNear(int cell) const { return around[kTables.pad[cell]] & 15; }
    int EnemyNear(int cell) const { return around[kTables.pad[cell]] >> 4; }
};

Neighbourhood Survey(const Board& position, int me)
{
    Neighbourhood n;
    std::array<uint8_t, PadCells> weight{};
    // Gathered in locals: the sets stay in registers rather than in the result.
    Bits own = 0, enemy = 0, empty = 0;
    int pieces = 0;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const uint8_t v = position.At(x, y);
            const Bits b = Bit(Index(x, y));
            if (v == 0) {
                empty |= b;
            } else if (v == me) {
                own |= b;
                weight[y * PadWidth + x] = 1;
                ++pieces;
            } else {
                enemy |= b;
                weight[y * PadWidth + x] = 16;
            }
        }
    n.own = own;
    n.enemy = enemy;
    n.empty = empty;
    n.pieces = pieces;
    std::array<uint8_t, PadCells> rows{};
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const int p = y * PadWidth + x;
            rows[p] = static_cast<uint8_t>(weight[p - 1] + weight[p] + weight[p + 1]);
        }
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const int p = y * PadWidth + x;
            n.around[p] = static_cast<uint8_t>(rows[p - PadWidth] + rows[p] + rows[p + PadWidth]);
        }
    return n;
}

// The behaviour's terms, valid for any stored value.
struct Terms {
    int stepBonus, captureBonus, perCaptured, safeBonus, exposedBonus;
    explicit Terms(Behaviour behaviour)
    {
        const int b = static_cast<int>(behaviour);
        stepBonus = b < 3 ? 1 : 0;
        captureBonus = b > 1 ? 1 : 0;
        perCaptured = b == 3 ? 3 : 1;
        safeBonus = b < 3 ? 1 : 0;
        exposedBonus = b == 1 ? -2 : 0;
    }
    int Capturing(int ownNear, int captured) const
    {
        return captured > 0 ? ownNear / 2 + captureBonus + perCaptured * captured : 0;
    }
};

int RateCopy(const Neighbourhood& n, const Terms& t, int to)
{
    return 1 + t.stepBonus + t.safeBonus + t.Capturing(n.OwnNear(to), n.EnemyNear(to));
}

int RateJump(const Neighbourhood& n, const Terms& t, int from, int to)
{
    int score = t.Capturing(n.OwnNear(to), n.EnemyNear(to));
    // The emptied origin is open if an enemy not converted by the landing
    // stays within two cells; every own piece beside it then counts against.
    int beside = 0;
    if ((n.enemy & kTables.square5[from] & ~kTables.square3[to]) != 0)
        beside = n.OwnNear(from) - 1 + CountFew(n.enemy & kTables.square3[from] & kTables.square3[to]);
    score += beside > 0 ? t.exposedBonus - beside : t.safeBonus;
    return score;
}
}  // namespace

// All of a move's effects follow from the position before it, so nothing is
// applied: the squares are read from bit sets and neighbour sums made once.
void RateMoves(const Board& position, int me, Behaviour behaviour, Ratings& into)
{
    into.moves.clear();
    into.bestScore = 0;
    into.ties = 0;
    into.first = -1;
    // Nobody to move has no moves; a stray player number must not rate empty cells.
    if (me < 1 || me > PlayerCount)
        return;

    const Neighbourhood n = Survey(position, me);
    const Terms terms(behaviour);
    // A piece has at most 8 copies and 16 jumps.
    into.moves.reserve(static_cast<std::size_t>(n.pieces) * 24);
    int32_t best = -10000;
    auto record = [&](int from, int to, bool jump, int score) {
        into.moves.push_back({{kTables.cell[from], kTables.cell[to]}, jump, n.EnemyNear(to), score});
        if (score > best) {
            best = score;
            into.first = static_cast<int>(into.moves.size()) - 1;
            into.ties = 1;
        } else if (score == best) {
            ++into.ties;
        }
    };
    for (Bits origins = n.own; origins != 0; origins &= origins - 1) {
        const int from = Lowest(origins);
        for (Bits copies = n.empty & kTables.square3[from]; copies != 0; copies &= copies - 1) {
            const int to = Lowest(copies);
            record(from, to, false, RateCopy(n, terms, to));
        }
        for (Bits jumps = n.empty & kTables.ring[from]; jumps != 0; jumps &= jumps - 1) {
            const int to = Lowest(jumps);
            record(from, to, true, RateJump(n, terms, from, to));
        }
    }
    if (!into.moves.empty())
        into.bestScore = best;
}
