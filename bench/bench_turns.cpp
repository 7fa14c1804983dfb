// The match's counting of a full board, and whole headless games.

#include "BenchPositions.h"
#include "Match.h"
#include "SelfPlay.h"

#include <benchmark/benchmark.h>

namespace {
// A game started from a full board: every piece is examined for moves, then
// the full board ends the game at once.
void NextTurnFullBoard(benchmark::State& state)
{
    NullListener listener;
    FirstOfTies random;
    MoveAdvisor advisor(random);
    ManualClock clock;
    Match match(listener, advisor, clock);
    Board full;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            full.Set({x, y}, static_cast<uint8_t>(1 + (x * 3 + y * 7) % PlayerCount));
    PlayerSlots players{};
    for (int p = 1; p <= PlayerCount; ++p)
        players[p] = {PlayerKind::Computer, Behaviour::Normal};
    for (auto _ : state) {
        match.Start(full, players, 0);
        benchmark::DoNotOptimize(match.IsOver());
    }
    if (!match.IsOver())
        state.SkipWithError("the full board did not end the game");
}

void HeadlessGames(benchmark::State& state)
{
    SeededRandom random(7);
    SelfPlay play(random);
    const Lineup lineup{0, 2, 2, 1, 1, 3};
    int64_t turns = 0;
    for (auto _ : state) {
        const GameResult r = play.PlayGame(lineup);
        turns += r.Turns;
        benchmark::DoNotOptimize(r.Winner);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns/game"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
}  // namespace

BENCHMARK(NextTurnFullBoard);
BENCHMARK(HeadlessGames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
