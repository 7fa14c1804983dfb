#include "LiteralEvaluation.h"

namespace {
bool IsEnemy(uint8_t v, int me) { return v != 0 && v != me; }
}  // namespace

int LiteralRateMoves(const Board& position, int me, Behaviour behaviour, Ratings& into)
{
    into.moves.clear();
    into.bestScore = 0;
    into.ties = 0;
    into.first = -1;
    // Nobody to move has no moves; a stray player number must not rate empty cells.
    if (me < 1 || me > PlayerCount)
        return 0;

    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            if (position.At(x, y) != me)
                continue;
            for (CellPoint to : position.Steps({x, y}))
                into.moves.push_back({{{x, y}, to}, false, 0, 1});
            for (CellPoint to : position.Jumps({x, y}))
                into.moves.push_back({{{x, y}, to}, true, 0, 0});
        }

    const int b = static_cast<int>(behaviour);
    int exposedMoves = 0;
    for (RatedMove& c : into.moves) {
        // Each move is tried on a fresh copy of the position.
        Board trial = position;
        const CellPoint from = c.move.from, to = c.move.to;

        int32_t own = 0, enemy = 0;
        for (int32_t y = to.y - 1; y <= to.y + 1; ++y)
            for (int32_t x = to.x - 1; x <= to.x + 1; ++x) {
                const uint8_t v = trial.At(x, y);
                if (v == me)
                    ++own;
                else if (v != 0)
                    ++enemy;
            }
        if (enemy > 0)
            c.score += own / 2;

        if (c.jump)
            trial.Set(from, 0);

        for (int32_t y = to.y - 1; y <= to.y + 1; ++y)
            for (int32_t x = to.x - 1; x <= to.x + 1; ++x) {
                if (!IsEnemy(trial.At(x, y), me))
                    continue;
                trial.Set({x, y}, static_cast<uint8_t>(me));
                ++c.score;
                ++c.captured;
            }

        bool exposed = false;
        if (c.jump) {
            // An emptied origin with an enemy in reach leaves its neighbours open.
            bool threatened = false;
            for (int32_t y = from.y - 2; y <= from.y + 2; ++y)
                for (int32_t x = from.x - 2; x <= from.x + 2; ++x)
                    if (IsEnemy(trial.At(x, y), me))
                        threatened = true;
            if (threatened)
                for (int32_t y = from.y - 1; y <= from.y + 1; ++y)
                    for (int32_t x = from.x - 1; x <= from.x + 1; ++x)
                        if (trial.At(x, y) == me) {
                            exposed = true;
                            --c.score;
                        }
        }
        exposedMoves += exposed;

        if (b < 3 && !c.jump)
            ++c.score;
        if (b > 1 && c.captured > 0)
            ++c.score;
        if (b == 3 && c.captured > 0)
            c.score += 2 * c.captured;
        if (b < 3) {
            if (!exposed)
                ++c.score;
            if (b == 1 && exposed)
                c.score -= 2;
        }
    }

    int32_t best = -10000;
    for (int n = 0; n < static_cast<int>(into.moves.size()); ++n) {
        const int32_t s = into.moves[n].score;
        if (s > best) {
            best = s;
            into.first = n;
            into.ties = 1;
        } else if (s == best) {
            ++into.ties;
        }
    }
    if (!into.moves.empty())
        into.bestScore = best;
    return exposedMoves;
}

Move LiteralSuggest(const Board& position, int me, Behaviour behaviour, RandomSource& random, Ratings& into)
{
    LiteralRateMoves(position, me, behaviour, into);
    if (into.first < 0)
        return NoMove;
    int chosen = into.first;
    if (into.ties > 1) {
        const int32_t k = random.Draw(into.ties);
        int32_t seen = 0;
        for (int n = 0; n < static_cast<int>(into.moves.size()); ++n)
            if (into.moves[n].score == into.bestScore && ++seen == k) {
                chosen = n;
                break;
            }
    }
    return into.moves[chosen].move;
}
