#include "Flood.h"

#include <numeric>

namespace Brisko {

namespace {

// Counting sorts by column, then stably by row: linear in the cells and the board's sides, where a
// comparison sort of a large flood costs about as much as uncovering it.
std::vector<std::int32_t> InBoardOrder(const std::vector<std::int32_t>& cells, std::uint32_t width, std::uint32_t height)
{
    const auto sortBy = [](const std::vector<std::int32_t>& in, std::uint32_t keys, const auto& key) {
        std::vector<std::size_t> starts(std::size_t(keys) + 1, 0);
        for (const std::int32_t cell : in)
            ++starts[key(std::uint32_t(cell)) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<std::int32_t> out(in.size());
        for (const std::int32_t cell : in)
            out[starts[key(std::uint32_t(cell))]++] = cell;
        return out;
    };
    const auto byColumn = sortBy(cells, width, [width](std::uint32_t cell) { return cell % width; });
    return sortBy(byColumn, height, [width](std::uint32_t cell) { return cell / width; });
}

}

// A work list, not one nested call per step: a flood can cross the whole board, far deeper than
// any call stack allows. Each cell found is marked uncovered at once, so it is found only once.
// A board's cells outgrow the processor's caches and a flood reaches them ring by ring, so they are
// handed back in board order, for their owner to walk front to back.
std::vector<std::int32_t> FindFlood(std::int32_t empty, FloodGround ground)
{
    std::vector<std::int32_t> found;
    std::vector<std::int32_t> toExpand { empty };
    while (!toExpand.empty()) {
        const auto place = std::uint32_t(toExpand.back());
        toExpand.pop_back();
        for (const Position neighbor : NeighborPositions(ground.width, ground.height, place % ground.width, place / ground.width)) {
            const std::size_t index = IndexOf(neighbor, ground.width);
            if (ground.uncovered[index] || ground.flags[index])
                continue;
            ground.uncovered[index] = true;
            found.push_back(std::int32_t(index));
            if (ground.values[index] == 0)
                toExpand.push_back(std::int32_t(index));
        }
    }
    return InBoardOrder(found, ground.width, ground.height);
}

}
