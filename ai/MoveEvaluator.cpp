#include "MoveEvaluator.h"

#include "BoardBits.h"

#include <string>

using namespace boardbits;

// Each move is rated as if tried alone on a fresh copy of the board: the landing's
// enemy neighbours convert, a jump empties its origin. All of that follows from the
// position before the move, so nothing is applied: the squares are read from bit sets
// and neighbour counts made once per evaluation.
void MoveEvaluator::ChooseMove(Game& game)
{
    const int32_t me = game.CurrentPlayer;

    // Start from the real board even if a caller left trial mode on.
    game.SetTrialMode(false);
    game.SetTrialMode(true);
    BestFrom = NoCell;
    BestTo = NoCell;
    CandidateCount = 0;

    int32_t ties = 0;
    int32_t best = -10000;
    int32_t first = 0;
    int lastOrigin = -1;

    // Nobody to move has no moves; a stray player number must not rate empty cells.
    if (me >= 1 && me <= PlayerCount) {
        const BoardArray& board = game.TrialBoard;
        Bits own = 0, enemy = 0, empty = 0;
        int pieces = 0;
        // Own pieces weigh 1 and enemy pieces 16, so one sum over a 3x3 square holds
        // both counts (at most 9 + 9 * 16, within a byte).
        std::array<uint8_t, PadCells> weight{};
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                const uint8_t v = board[x][y];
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
        std::array<uint8_t, PadCells> rows{};
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                const int p = y * PadWidth + x;
                rows[p] = static_cast<uint8_t>(weight[p - 1] + weight[p] + weight[p + 1]);
            }
        std::array<uint8_t, PadCells> around{};
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x) {
                const int p = y * PadWidth + x;
                around[p] = static_cast<uint8_t>(rows[p - PadWidth] + rows[p] + rows[p + PadWidth]);
            }

        // Behaviour terms, valid for any stored value.
        const int b = game.Players[me].Behaviour;
        const int stepBonus = b < 3 ? 1 : 0;
        const int captureBonus = b > 1 ? 1 : 0;
        const int perCaptured = b == 3 ? 3 : 1;
        const int safeBonus = b < 3 ? 1 : 0;
        const int exposedBonus = b == 1 ? -2 : 0;

        // A piece has at most 8 steps and 16 jumps.
        const size_t room = static_cast<size_t>(pieces) * 24 + 1;
        if (Candidates.size() < room)
            Candidates.resize(room);
        Candidate* table = Candidates.data();
        int32_t n = 0;

        auto record = [&](int from, int to, bool jump, int captured, bool exposed, int score) {
            ++n;
            table[n] = Candidate{kTables.cell[from], kTables.cell[to], captured, jump, captured > 0, exposed, score};
            if (score > best) {
                best = score;
                first = n;
                ties = 1;
            } else if (score == best) {
                ++ties;
            }
        };

        for (Bits origins = own; origins != 0; origins &= origins - 1) {
            const int from = Lowest(origins);
            lastOrigin = from;
            for (Bits steps = empty & kTables.square3[from]; steps != 0; steps &= steps - 1) {
                const int to = Lowest(steps);
                const int sum = around[kTables.pad[to]];
                const int ownNear = sum & 15, captured = sum >> 4;
                int score = 1 + stepBonus + safeBonus;
                if (captured > 0)
                    score += ownNear / 2 + captureBonus + perCaptured * captured;
                record(from, to, false, captured, false, score);
            }
            for (Bits jumps = empty & kTables.ring[from]; jumps != 0; jumps &= jumps - 1) {
                const int to = Lowest(jumps);
                const int sum = around[kTables.pad[to]];
                const int ownNear = sum & 15, captured = sum >> 4;
                int score = 0;
                if (captured > 0)
                    score += ownNear / 2 + captureBonus + perCaptured * captured;
                // The emptied origin is open if an enemy not converted by the landing
                // stays within two cells; every own piece beside it then counts against.
                int beside = 0;
                if ((enemy & kTables.square5[from] & ~kTables.square3[to]) != 0)
                    beside = (around[kTables.pad[from]] & 15) - 1 +
                             CountFew(enemy & kTables.square3[from] & kTables.square3[to]);
                const bool exposed = beside > 0;
                score += exposed ? exposedBonus - beside : safeBonus;
                record(from, to, true, captured, exposed, score);
            }
        }
        CandidateCount = n;
    }
    Candidates.resize(static_cast<size_t>(CandidateCount) + 1);

    if (CandidateCount > 0) {
        HintIndex = first;
        BestScore = best;
        int32_t chosen = first;
        if (ties > 1) {
            const int32_t k = random.Draw(ties);
            int32_t seen = 0;
            for (int32_t n = first; n <= CandidateCount; ++n)
                if (Candidates[n].Score == BestScore && ++seen == k) {
                    chosen = n;
                    break;
                }
        }
        BestFrom = Candidates[chosen].From;
        BestTo = Candidates[chosen].To;
    }

    // Leave the game as a move-by-move trial would: the target lists of the last own
    // piece, and the trial board as the last candidate left it.
    if (lastOrigin >= 0)
        game.FindTargets(kTables.cell[lastOrigin]);
    if (CandidateCount > 0) {
        const Candidate& c = Candidates[CandidateCount];
        if (c.IsJump)
            game.SetCell(c.From, 0);
        for (int32_t y = c.To.y - 1; y <= c.To.y + 1; ++y)
            for (int32_t x = c.To.x - 1; x <= c.To.x + 1; ++x)
                if (x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize) {
                    const uint8_t v = game.GetCell(x, y);
                    if (v != 0 && v != me)
                        game.SetCell(x, y, static_cast<uint8_t>(me));
                }
    }
    game.SetTrialMode(false);

    Ties = ties;
    // Built in place, so that the texts' storage is reused from turn to turn.
    RatedText.assign("Рассмотрено ").append(std::to_string(CandidateCount)).append(" ходов");
    TiesText.assign("Лучших вариантов: ").append(std::to_string(ties)).append(" шт.");
}

void MoveEvaluator::NextHint()
{
    auto find = [&](int32_t from) {
        for (int32_t n = from < 1 ? 1 : from; n <= CandidateCount; ++n)
            if (Candidates[n].Score == BestScore)
                return n;
        return 0;
    };
    int32_t n = find(HintIndex + 1);
    if (n == 0)
        n = find(1);
    // No evaluation yet, or nothing to move: there is no hint to show.
    if (n == 0)
        return;
    HintIndex = n;
    BestFrom = Candidates[n].From;
    BestTo = Candidates[n].To;
}
