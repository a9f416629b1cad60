#pragma once

#include "Neighborhood.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// The steps that make a new board's cell values: mines laid at random, then the neighbour counts.
namespace Brisko {

/// A uniform integer in [0, bound).
using RandomSource = std::function<std::uint32_t(std::uint32_t bound)>;

/// A board's cell values, row-major: MineValue for a mine, else the number of neighbouring mines.
using MineGrid = std::vector<std::int8_t>;

inline constexpr std::int8_t MineValue = -1;

inline bool IsMineValue(std::int8_t value)
{
    return value == MineValue;
}

/// The row-major index of a place on a board of the given width.
inline std::size_t IndexOf(Position position, std::uint32_t width)
{
    return std::size_t(position.y) * width + position.x;
}

/// One random place: x drawn first, then y.
Position GetRandomPosition(std::uint32_t width, std::uint32_t height, const RandomSource& random);

/// A grid of zeros with count mines laid at distinct random places; a place already mined costs a
/// new draw of both coordinates. count must leave at least one place free.
MineGrid AllocateMines(std::uint32_t width, std::uint32_t height, std::uint32_t count, const RandomSource& random);

/// Writes into every safe place the number of its neighbours that hold a mine.
void CalculateBlocks(MineGrid& grid, std::uint32_t width, std::uint32_t height);

/// The indices of the mines, in board order.
std::vector<std::int32_t> MineIndices(const MineGrid& grid);

}
