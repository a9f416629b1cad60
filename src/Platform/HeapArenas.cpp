/*
 * Limits the GNU C library's malloc to one arena when an address-space limit is set; other C
 * libraries ignore the limits.
 */
#include "HeapArenas.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Brisko::Platform {

void ShareOneHeapUnderAddressSpaceLimit(const MemoryLimits& limits)
{
#if defined(__GLIBC__)
    if (limits.AddressSpace != MemoryLimits::None)
        mallopt(M_ARENA_MAX, 1);
#else
    Q_UNUSED(limits);
#endif
}

}
