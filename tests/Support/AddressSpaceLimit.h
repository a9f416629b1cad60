#pragma once

#include <QtGlobal>

/// Skips a test that sets an address-space limit in a build with AddressSanitizer, whose own
/// allocations and reservations need more room than such a limit leaves.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() \
    GTEST_SKIP() << "the address sanitizer reserves more address space than such a limit leaves"
#else
#define SKIP_UNDER_ADDRESS_SANITIZER() static_cast<void>(0)
#endif

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

/// From now on the process may grow by the given number of bytes of address space. For a child
/// process: one that cannot set the limit ends with exit code 2.
inline void LimitAddressSpaceToCurrentUse(rlim_t room)
{
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld", &pages) != 1)
        std::_Exit(2);
    std::fclose(statm);
    rlimit limit {};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + room;
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(2);
}
#endif
