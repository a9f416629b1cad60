#pragma once

#include "MemoryLimits.h"

#include <cstdint>

namespace Brisko {

/// The least address space that the program starts and plays its fallback board in. Measured on
/// the running program, with every thread on the one heap under such a limit: 132 MiB at its peak
/// with the easy board, and no start below 130 MiB (prlimit --as, steps of 10 MiB); the rest is
/// room for what the game does later and for a desktop with more fonts than the one measured.
constexpr std::uint64_t LeastAddressSpace = 200ull << 20;

/// False, with the reason said on standard error, when the process's address-space limit is below
/// the least that the program needs: it would fail part way instead, or in a library that cannot
/// say why.
bool RoomToStart(const Platform::MemoryLimits& limits);

}
