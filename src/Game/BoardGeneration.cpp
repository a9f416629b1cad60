/*
 * Builds a board's values in two passes: AllocateMines lays count mines by drawing positions from
 * the given source, and CalculateBlocks then fills each other place with its mined-neighbour
 * count. MineIndices lists the mines afterwards.
 */
#include "BoardGeneration.h"

namespace Brisko {

Position GetRandomPosition(std::uint32_t width, std::uint32_t height, const RandomSource& random)
{
    const std::uint32_t x = random(width);
    const std::uint32_t y = random(height);
    return { x, y };
}

MineGrid AllocateMines(std::uint32_t width, std::uint32_t height, std::uint32_t count, const RandomSource& random)
{
    // The product is taken in std::size_t, not in 32 bits.
    MineGrid grid(std::size_t(width) * height, 0);
    for (std::uint32_t mine = 0; mine < count; ++mine) {
        std::size_t place = IndexOf(GetRandomPosition(width, height, random), width);
        // A taken place costs a full redraw of x and y, so the loop ends only once a free place
        // comes up.
        while (IsMineValue(grid[place]))
            place = IndexOf(GetRandomPosition(width, height, random), width);
        grid[place] = MineValue;
    }
    return grid;
}

void CalculateBlocks(MineGrid& grid, std::uint32_t width, std::uint32_t height)
{
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::int8_t& value = grid[IndexOf({ x, y }, width)];
            if (IsMineValue(value))
                continue;
            // Counting up from the zero the grid holds: two mined neighbours leave 2.
            for (const Position neighbor : NeighborPositions(width, height, x, y))
                value = std::int8_t(value + (IsMineValue(grid[IndexOf(neighbor, width)]) ? 1 : 0));
        }
    }
}

std::vector<std::int32_t> MineIndices(const MineGrid& grid)
{
    std::vector<std::int32_t> mines;
    for (std::size_t index = 0; index < grid.size(); ++index) {
        if (IsMineValue(grid[index]))
            mines.push_back(std::int32_t(index));
    }
    return mines;
}

}
