#pragma once

#include "MemoryLimits.h"

#include <QtGlobal>

namespace Brisko::Platform {

#if defined(Q_OS_UNIX)
/// Under an address-space limit, makes every thread allocate from the one heap. The GNU C library
/// otherwise reserves 64 MiB of address space, and 128 MiB for a moment, for a heap of each thread
/// that allocates; under a limit of a few hundred MiB those reservations took the room of the
/// window's own allocations, which then failed at limits that differed from run to run. Call it
/// before any thread starts.
void ShareOneHeapUnderAddressSpaceLimit(const MemoryLimits& limits);
#else
/// Elsewhere the heap reserves no address space by thread.
inline void ShareOneHeapUnderAddressSpaceLimit(const MemoryLimits&) {}
#endif

}
