// The turn cycle's counting of a full board, and whole headless games.

#include "BenchPositions.h"
#include "SelfPlay.h"

#include <benchmark/benchmark.h>

namespace {
// Every piece is examined for targets, then the full board ends the game.
void NextTurnFullBoard(benchmark::State& state)
{
    NullView view;
    Game game(view);
    SetPlayers(game, bhNormal);
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            game.Board[x][y] = static_cast<uint8_t>(1 + (x * 3 + y * 7) % PlayerCount);
    game.ActiveCount = PlayerCount;
    for (auto _ : state) {
        game.NextTurn();
        benchmark::DoNotOptimize(game.GameOver);
    }
}

void HeadlessGames(benchmark::State& state)
{
    SeededRandom random(7);
    SelfPlay play(random);
    const Lineup lineup{0, bhNormal, bhNormal, bhCautious, bhCautious, bhAggressive};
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
