#pragma once

#include "BoardGeneration.h"

#include <cstdint>
#include <vector>

namespace Brisko {

/// The board as a flood reads it: packed beside the cells, so that a flood tests most neighbours
/// without reaching into each cell.
struct FloodGround {
    std::uint32_t width;
    std::uint32_t height;
    const MineGrid& values;
    /// 1 where a cell carries a flag, which stops a flood.
    const std::vector<std::uint8_t>& flags;
    /// Cells already uncovered, which a flood does not expand again; it marks those it finds.
    std::vector<bool>& uncovered;
};

/// The cells a flood from the uncovered empty cell uncovers, in board order: every covered cell
/// without a flag that it reaches, passing on through the empty ones.
std::vector<std::int32_t> FindFlood(std::int32_t empty, FloodGround ground);

}
