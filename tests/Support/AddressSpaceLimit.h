#pragma once

#include <QtGlobal>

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
