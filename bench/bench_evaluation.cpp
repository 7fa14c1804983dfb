// The cost of rating every move of the player to move: per evaluation and per
// rated candidate, for the production rating and the plain move-by-move trial.

#include "BenchPositions.h"
#include "LiteralEvaluation.h"

#include <benchmark/benchmark.h>

namespace {
enum Position { Worked, Crowded350, Crowded600, Crowded900 };

int Prepare(Game& game, int position)
{
    switch (position) {
    case Worked:
        WorkedExample(game);
        return 42;
    case Crowded350:
        return CrowdedPosition(game, 350, 400, 1);
    case Crowded600:
        return CrowdedPosition(game, 580, 650, 2);
    default:
        return CrowdedPosition(game, 850, 2000, 3);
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
    state.counters["ns/candidate"] = benchmark::Counter(
        static_cast<double>(ev.CandidateCount) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Positions(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"position", "behaviour"});
    for (int position : {Worked, Crowded350, Crowded600, Crowded900})
        for (int behaviour : {1, 3})
            b->Args({position, behaviour});
    b->Unit(benchmark::kMicrosecond);
}
}  // namespace

BENCHMARK(ChooseMove<false>)->Name("ChooseMove")->Apply(Positions);
BENCHMARK(ChooseMove<true>)->Name("LiteralChooseMove")->Apply(Positions);

BENCHMARK_MAIN();
