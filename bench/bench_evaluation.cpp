// The cost of rating every move of the player to move: per suggestion and per
// rated move, for the production rating and the plain move-by-move trial.

#include "BenchPositions.h"
#include "LiteralEvaluation.h"
#include "MoveAdvisor.h"

#include <benchmark/benchmark.h>

namespace {
enum Position { Worked, Crowded350, Crowded450, Striped };

Board Prepare(int position)
{
    switch (position) {
    case Worked:
        return WorkedExample();
    case Crowded350:
        return CrowdedPosition(350, 400, 1);
    case Crowded450:
        return CrowdedPosition(450, 520, 2);
    default:
        return StripedPosition();
    }
}

// The Blues to move with the behaviour of the second argument.
template <bool Literal>
void Suggest(benchmark::State& state)
{
    FirstOfTies random;
    MoveAdvisor advisor(random);
    Ratings literal;
    const Board position = Prepare(static_cast<int>(state.range(0)));
    const auto behaviour = static_cast<Behaviour>(state.range(1));
    for (auto _ : state) {
        Move move;
        if constexpr (Literal)
            move = LiteralSuggest(position, 1, behaviour, random, literal);
        else
            move = advisor.Suggest(position, 1, behaviour);
        benchmark::DoNotOptimize(move);
    }
    const auto rated = static_cast<double>(Literal ? literal.moves.size() : advisor.LastRatings().moves.size());
    state.counters["candidates"] = rated;
    // Shown in seconds with an SI prefix: "6.5n" is 6.5 ns per rated move.
    state.counters["time/candidate"] =
        benchmark::Counter(rated, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

BENCHMARK(Suggest<false>)->Name("Suggest")->Apply(Positions);
BENCHMARK(Suggest<true>)->Name("LiteralSuggest")->Apply(Positions);

BENCHMARK_MAIN();
