/*
 * Decides whether start-up goes on under the process's address-space limit.
 */
#include "StartingRoom.h"

#include <cstdio>

namespace Brisko {

bool RoomToStart(const Platform::MemoryLimits& limits)
{
    if (limits.AddressSpace >= LeastAddressSpace)
        return true;
    constexpr std::uint64_t MiB = 1 << 20;
    // Both figures are whole MiB rounded down, so a limit just under 200 MiB prints as 199, beside
    // the 200 needed.
    std::fprintf(stderr,
                 "Brisko cannot start: its address-space limit (ulimit -v) of %llu MiB is below the %llu MiB "
                 "it needs.\n",
                 static_cast<unsigned long long>(limits.AddressSpace / MiB),
                 static_cast<unsigned long long>(LeastAddressSpace / MiB));
    return false;
}

}
