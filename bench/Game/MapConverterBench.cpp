/*
 * Times Brisko::MapConverter::ToString on generated boards of three sizes, reporting time per cell
 * besides time per call. Board lays mines with a fixed-seed generator, so every run converts the
 * same cells, then writes -1 for each mine and its neighbour count for every other cell. The
 * benchmark builds that board once, before the timed loop.
 */
#include "MapConverter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// A playable-looking board: about one cell in six a mine, the others counting their mines.
std::vector<std::int8_t> Board(int width, int height)
{
    std::mt19937 random(20261217);
    std::bernoulli_distribution mine(1.0 / 6);
    std::vector<bool> mines(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < mines.size(); ++i)
        mines[i] = mine(random);

    std::vector<std::int8_t> cells(mines.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row-major: x = 2, y = 1 on a 9-wide board gives index 11.
            const auto index = static_cast<std::size_t>(y * width + x);
            if (mines[index]) {
                cells[index] = -1;
                continue;
            }
            std::int8_t count = 0;
            // The cell's own place is checked too, but adds nothing, since mined cells have
            // already left this loop.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height
                        && mines[static_cast<std::size_t>((y + dy) * width + x + dx)])
                        ++count;
            cells[index] = count;
        }
    }
    return cells;
}

void MapConverterToString(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const std::vector<std::int8_t> cells = Board(width, height);
    for (auto _ : state)
        benchmark::DoNotOptimize(Brisko::MapConverter::ToString(static_cast<std::uint32_t>(width), cells));
    // Time per cell, the figure that must stay flat as boards grow.
    state.counters["per_cell"] = benchmark::Counter(static_cast<double>(cells.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert);
}

}

// 81, 480 and 10000 cells, to show whether the per-cell time holds as boards grow.
BENCHMARK(MapConverterToString)->Args({9, 9})->Args({30, 16})->Args({100, 100});
