// The art of the board for a screen's ratio: what the first painted board
// needs (the board picture, the six cell pictures, the five cursors and the
// picture of every cell where it lies), drawn afresh, and asked for again
// once it is kept; and the cells of a board in the middle of a game, with
// every colour on cells of every offset. At 1x and 2x it is the shipped
// files (at 1.5x the cells that start half a pixel into one are drawn);
// at 1.25x, 1.75x and 2.5x it is drawn at run time from the description.

#include "BoardGeometry.h"
#include "GameTypes.h"
#include "ScaledArt.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// A game's start: each player's piece on its start cell.
int StartValue(int x, int y)
{
    for (int p = 1; p <= PlayerCount; ++p)
        if (StartCells[p] == CellPoint{x, y})
            return p;
    return 0;
}

// Pieces of every colour on half the cells: every cell picture of a ratio,
// as a board in the middle of a game needs when it moves to another screen.
int SpreadValue(int x, int y) { return (x + y) % 2 ? 0 : 1 + (x + 2 * y) % 5; }

void BoardPicture(qreal ratio)
{
    benchmark::DoNotOptimize(LoadScaledArt(QStringLiteral(":/images/board.png"), ratio));
}

void Cursors(qreal ratio)
{
    for (const char* name : {"CURSIMPL", "CURPLUS", "CURMINUS", "CURQEST", "CURNO"})
        benchmark::DoNotOptimize(LoadScaledArt(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(name)), ratio));
}

template <int (*Value)(int, int)>
void Cells(qreal ratio)
{
    for (int v = 0; v <= 5; ++v)
        benchmark::DoNotOptimize(LoadScaledArt(QStringLiteral(":/images/cell%1.png").arg(v), ratio));
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            const CellRectangle r = CellRect(x, y);
            benchmark::DoNotOptimize(LoadCellArt(Value(x, y), ratio, QPoint(r.Left, r.Top)));
        }
}

// All that the first painted board of a game needs.
void BoardArt(qreal ratio)
{
    BoardPicture(ratio);
    Cells<StartValue>(ratio);
    Cursors(ratio);
}

template <void (*Art)(qreal)>
void FirstTime(benchmark::State& state)
{
    const qreal ratio = state.range(0) / 100.0;
    for (auto _ : state) {
        ClearScaledArt();
        Art(ratio);
    }
}

void FirstBoardArt(benchmark::State& state) { FirstTime<BoardArt>(state); }
void FirstBoardPicture(benchmark::State& state) { FirstTime<BoardPicture>(state); }
void FirstCellsOfAGame(benchmark::State& state) { FirstTime<Cells<SpreadValue>>(state); }
void FirstCursors(benchmark::State& state) { FirstTime<Cursors>(state); }

void KeptBoardArt(benchmark::State& state)
{
    const qreal ratio = state.range(0) / 100.0;
    ClearScaledArt();
    BoardArt(ratio);
    for (auto _ : state)
        BoardArt(ratio);
}

} // namespace

// The ratio in hundredths.
BENCHMARK(FirstBoardArt)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200)->Arg(250)->Unit(benchmark::kMillisecond);
// Its parts.
BENCHMARK(FirstBoardPicture)->Arg(125)->Arg(175)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstCellsOfAGame)->Arg(125)->Arg(175)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstCursors)->Arg(125)->Arg(175)->Unit(benchmark::kMillisecond);
BENCHMARK(KeptBoardArt)->Arg(100)->Arg(125)->Arg(175)->Arg(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
