// The cost of rating every move of the player to move: per evaluation and per
// rated candidate, for the production rating and the plain move-by-move trial.

#include "BenchPositions.h"
#include "LiteralEvaluation.h"

#include <benchmark/benchmark.h>

namespace {
enum Position { Worked, Crowded350, Crowded450, Striped };

int Prepare(Game& game, int position)
{
    switch (position) {
    case Worked:
        WorkedExample(game);
        return 42;
    case Crowded350:
        return CrowdedPosition(game, 350, 400, 1);
    case Crowded450:
        return CrowdedPosition(game, 450, 520, 2);
    default:
        StripedPosition(game);
        return 0;
    }
}

template <bool Literal>
void ChooseMove(benchmark::State& state)
{
    NullView view;
    Game game(view);
    FirstOfTies random;
    MoveEvaluator ev(random);
    SetPlayers(game, static_cast<int>(state.range(1)));
    Prepare(game, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if constexpr (Literal)
            LiteralChooseMove(ev, game, random);
        else
            ev.ChooseMove(game);
        benchmark::DoNotOptimize(ev.BestTo);
    }
    state.counters["candidates"] = ev.CandidateCount;
    // Shown in seconds with an SI prefix: "6.5n" is 6.5 ns per rated candidate.
    state.counters["time/candidate"] = benchmark::Counter(
        static_cast<double>(ev.CandidateCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Positions(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"position", "behaviour"});
    for (int position : {Worked, Crowded350, Crowded450, Striped})
        for (int behaviour : {1, 3})
            b->Args({position, behaviour});
    b->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(ChooseMove<false>)->Name("ChooseMove")->Apply(Positions);
BENCHMARK(ChooseMove<true>)->Name("LiteralChooseMove")->Apply(Positions);

BENCHMARK_MAIN();
