// Preloaded into a program (LD_PRELOAD), makes it see a machine of 8 GiB of physical memory: the
// memory a player's smaller machine has, whatever this one has.
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr long ShownBytes = 8L << 30;

using Sysconf = long (*)(int);

Sysconf RealSysconf()
{
    static const auto real = reinterpret_cast<Sysconf>(dlsym(RTLD_NEXT, "sysconf"));
    return real;
}

}

extern "C" long sysconf(int name)
{
    const long value = RealSysconf()(name);
    if (name != _SC_PHYS_PAGES)
        return value;
    const long pageSize = RealSysconf()(_SC_PAGESIZE);
    return pageSize > 0 ? ShownBytes / pageSize : value;
}
