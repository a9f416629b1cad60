#include "BoardMemory.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cmath>

namespace Brisko::UIs {

namespace {

/// The game's Block with its Qt object data and its place in the packed grids, and the view's
/// pointer to it: about 215 bytes measured on the running program (peak resident memory at
/// 1000 x 1000 cells less that at 100 x 100), rounded up.
constexpr std::uint64_t BytesPerCell = 240;
/// The program with a small board: 46 MB measured, rounded up.
constexpr std::uint64_t ProgramBytes = 64ull << 20;

}

std::uint64_t EstimatedBoardBytes(std::uint64_t width, std::uint64_t height)
{
    // Two 32-bit sides multiply without overflow; the bytes of so many cells may not.
    const std::uint64_t cells = width * height;
    constexpr std::uint64_t MostCells = (UINT64_MAX - ProgramBytes) / BytesPerCell;
    return cells > MostCells ? UINT64_MAX : ProgramBytes + cells * BytesPerCell;
}

bool FitsInMemory(std::uint64_t width, std::uint64_t height, std::uint64_t physicalBytes)
{
    return EstimatedBoardBytes(width, height) <= physicalBytes / 2;
}

std::uint64_t PhysicalMemoryBytes()
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX status {};
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : UINT64_MAX;
#else
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Unknown memory sets no limit: the game's own limit still holds.
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : UINT64_MAX;
#endif
}

QString MemoryRefusal(std::uint32_t width, std::uint32_t height)
{
    const std::uint64_t physical = PhysicalMemoryBytes();
    if (FitsInMemory(width, height, physical))
        return {};
    const double gib = double(1ull << 30);
    return QStringLiteral("it would take about %1 GiB, more than half of this machine's %2 GiB of memory")
        .arg(std::ceil(double(EstimatedBoardBytes(width, height)) / gib))
        .arg(std::round(double(physical) / gib));
}

}
