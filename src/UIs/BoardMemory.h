#pragma once

#include "MemoryLimits.h"

#include <QString>

#include <cstdint>

namespace Brisko::UIs {

/// What the program takes at its peak while a board of the given cells is built with the previous
/// board's cells still held, in bytes: the game's cells and the board view's share of them, beside
/// the program itself.
std::uint64_t EstimatedPeakBytes(std::uint64_t cells, std::uint64_t previousCells);

/// Why building a board of the given cells beside the previous board's would take more than the
/// tightest of the limits allows: half of the machine's memory or of the control group's, which
/// other programs share, or the address-space limit less what the program reserves beside what it
/// uses. Empty when it would not.
QString MemoryRefusal(std::uint64_t cells, std::uint64_t previousCells, const Platform::MemoryLimits& limits);

}
