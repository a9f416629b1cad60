/*
 * Times the game engine: map creation at three sizes and mine counts, and one flood flip that
 * uncovers a whole board, with and without logging. The flood benchmark runs inside a temporary
 * current directory, restored at the end, so that a save directory the game writes lands there.
 */
#include "MineSweeper.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Brisko::MineSweeper;

void CreateMap(benchmark::State& state)
{
    const auto width = std::uint32_t(state.range(0));
    const auto height = std::uint32_t(state.range(1));
    const auto count = std::uint32_t(state.range(2));
    MineSweeper game;
    for (auto _ : state)
        game.CreateMap(width, height, count, false);
    state.counters["cells"] = double(width) * height;
}
BENCHMARK(CreateMap)->Args({ 30, 16, 99 })->Args({ 100, 100, 9801 })->Args({ 100, 100, 1 })->Unit(benchmark::kMicrosecond);

// One Flip in the middle of a square board whose only mine is in the top-left corner: the flood
// uncovers every other cell and wins.
void FloodOneMineBoard(benchmark::State& state)
{
    const auto side = std::uint32_t(state.range(0));
    const bool log = state.range(1) != 0;
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    // A random source that always answers 0 puts the single mine at the first place.
    MineSweeper game([](std::uint32_t) { return 0u; }, {});
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts without the save directory of the round before; this and the new map
        // stay out of the timing.
        QDir(QStringLiteral("save")).removeRecursively();
        game.CreateMap(side, side, 1, log);
        Brisko::Block& middle = game.GetBlock(std::int32_t(side / 2), std::int32_t(side / 2));
        state.ResumeTiming();
        game.Flip(middle, 0);
    }
    QDir::setCurrent(previous);
    const double uncovered = double(side) * side - 1;
    state.counters["per_cell"] = benchmark::Counter(uncovered, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FloodOneMineBoard)->ArgNames({ "side", "log" })->ArgsProduct({ { 100, 300 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

}
