#pragma once

#include <chrono>
#include <cstdint>

namespace Brisko {
/// A span of game time in 100 ns units, the resolution that game logs print.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
}
