/*
 * Rates each move of the player to move by trying it on the trial board, and leaves the table, the
 * choice and the label texts in the evaluator. The passes build on each other: candidates are
 * listed, each is tried for captures and exposure, the player's behaviour adjusts the scores, and
 * the best is sought with a draw among equals. Leaving and entering trial mode before each trial
 * keeps one trial's changes out of the next. Trial mode is off again on return.
 */
#include "LiteralEvaluation.h"

#include <string>

namespace {
bool OnBoard(int32_t x, int32_t y) { return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize; }

bool IsEnemy(uint8_t v, int32_t me) { return v != 0 && v != me; }
}  // namespace

// With no candidates BestFrom and BestTo become NoCell and the ties 0, but HintIndex and BestScore
// keep the values of the evaluation before.
void LiteralChooseMove(MoveEvaluator& ev, Game& game, RandomSource& random)
{
    const int32_t me = game.CurrentPlayer;

    // Start from the real board even if a caller left trial mode on.
    game.SetTrialMode(false);
    game.SetTrialMode(true);
    ev.BestFrom = NoCell;
    ev.BestTo = NoCell;
    ev.CandidateCount = 0;
    // Entry 0 is never a candidate, and the table grows by doubling, which would get nowhere from
    // size 0.
    if (ev.Candidates.empty())
        ev.Candidates.resize(1);

    auto append = [&](CellPoint from, CellPoint to, bool jump) {
        ++ev.CandidateCount;
        if (static_cast<size_t>(ev.CandidateCount) >= ev.Candidates.size())
            ev.Candidates.resize(ev.Candidates.size() * 2);
        // The reference is taken after the resize, which may move the table. The entry is then
        // reset, as it can still hold a candidate of an earlier evaluation.
        Candidate& c = ev.Candidates[ev.CandidateCount];
        c = Candidate{};
        c.From = from;
        c.To = to;
        c.IsJump = jump;
        c.Score = jump ? 0 : 1;
    };

    // Nobody to move has no moves; a stray player number must not rate empty cells.
    if (me >= 1 && me <= PlayerCount) {
        for (int32_t y = 1; y <= BoardSize; ++y)
            for (int32_t x = 1; x <= BoardSize; ++x) {
                if (game.GetCell(x, y) != me)
                    continue;
                // Each call refills both target lists, so they are read out before the next cell
                // is searched.
                game.FindTargets({x, y});
                for (int32_t i = 1; i <= game.StepTargets.Count; ++i)
                    append({x, y}, game.StepTargets.Points[i], false);
                for (int32_t i = 1; i <= game.JumpTargets.Count; ++i)
                    append({x, y}, game.JumpTargets.Points[i], true);
            }
    }
    // Cuts off what doubling or a larger earlier evaluation left behind: 42 candidates leave 43
    // entries.
    ev.Candidates.resize(static_cast<size_t>(ev.CandidateCount) + 1);

    int32_t ties = 0;
    if (ev.CandidateCount > 0) {
        for (int32_t n = 1; n <= ev.CandidateCount; ++n) {
            Candidate& c = ev.Candidates[n];
            // Each candidate is tried on a fresh copy of the real board.
            game.SetTrialMode(false);
            game.SetTrialMode(true);

            // Counted before anything changes, so a step's own origin is among the neighbours. The
            // half is rounded down: one own piece adds 0, three add 1.
            int32_t own = 0;
            int32_t enemy = 0;
            for (int32_t y = c.To.y - 1; y <= c.To.y + 1; ++y)
                for (int32_t x = c.To.x - 1; x <= c.To.x + 1; ++x) {
                    if (!OnBoard(x, y))
                        continue;
                    const uint8_t v = game.GetCell(x, y);
                    if (v == me)
                        ++own;
                    else if (v != 0)
                        ++enemy;
                }
            if (enemy > 0)
                c.Score += own / 2;

            if (c.IsJump)
                game.SetCell(c.From, 0);

            // Conversion comes before the exposure check, so a captured piece no longer threatens
            // the origin but does count as an own neighbour left open.
            for (int32_t y = c.To.y - 1; y <= c.To.y + 1; ++y)
                for (int32_t x = c.To.x - 1; x <= c.To.x + 1; ++x) {
                    if (!OnBoard(x, y) || !IsEnemy(game.GetCell(x, y), me))
                        continue;
                    game.SetCell(x, y, static_cast<uint8_t>(me));
                    c.Captures = true;
                    ++c.Score;
                    ++c.Captured;
                }

            if (c.IsJump) {
                // An emptied origin with an enemy in reach leaves its neighbours open.
                bool threatened = false;
                for (int32_t y = c.From.y - 2; y <= c.From.y + 2; ++y)
                    for (int32_t x = c.From.x - 2; x <= c.From.x + 2; ++x)
                        if (OnBoard(x, y) && IsEnemy(game.GetCell(x, y), me))
                            threatened = true;
                if (threatened)
                    for (int32_t y = c.From.y - 1; y <= c.From.y + 1; ++y)
                        for (int32_t x = c.From.x - 1; x <= c.From.x + 1; ++x)
                            if (OnBoard(x, y) && game.GetCell(x, y) == me) {
                                // Each open neighbour costs a point; a threatened origin with no
                                // own piece beside it is not exposed.
                                c.Exposed = true;
                                --c.Score;
                            }
            }
        }

        // A step that takes two and has base score 3 ends at 5 for behaviour 1, 6 for 2 and 8 for
        // 3.
        const int b = game.Players[me].Behaviour;
        for (int32_t n = 1; n <= ev.CandidateCount; ++n) {
            Candidate& c = ev.Candidates[n];
            if (b < 3 && !c.IsJump)
                ++c.Score;
            if (b > 1 && c.Captures)
                ++c.Score;
            if (b == 3 && c.Captures)
                c.Score += 2 * c.Captured;
            if (b < 3) {
                if (!c.Exposed)
                    ++c.Score;
                if (b == 1 && c.Exposed)
                    c.Score -= 2;
            }
        }

        int32_t best = -10000;
        int32_t first = 0;
        for (int32_t n = 1; n <= ev.CandidateCount; ++n) {
            const int32_t s = ev.Candidates[n].Score;
            // Only a strictly higher score moves the index, so the first of equals is kept for the
            // hint whatever the draw picks.
            if (s > best) {
                best = s;
                first = n;
                ties = 1;
            } else if (s == best) {
                ++ties;
            }
        }
        ev.HintIndex = first;
        ev.BestScore = best;
        int32_t chosen = first;
        if (ties > 1) {
            const int32_t k = random.Draw(ties);
            int32_t seen = 0;
            for (int32_t n = 1; n <= ev.CandidateCount; ++n)
                if (ev.Candidates[n].Score == ev.BestScore && ++seen == k) {
                    chosen = n;
                    break;
                }
        }
        ev.BestFrom = ev.Candidates[chosen].From;
        ev.BestTo = ev.Candidates[chosen].To;
    }

    game.SetTrialMode(false);
    ev.Ties = ties;
    ev.RatedText = "Рассмотрено " + std::to_string(ev.CandidateCount) + " ходов";
    ev.TiesText = "Лучших вариантов: " + std::to_string(ties) + " шт.";
}
