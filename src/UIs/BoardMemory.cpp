#include "BoardMemory.h"

#include <algorithm>
#include <cmath>

namespace Brisko::UIs {

namespace {

/// The game's Block with its Qt object data and its place in the packed grids, and the view's
/// pointer to it: about 227 bytes measured on the running program (peak resident memory at
/// 2000 x 2000 cells less that at 100 x 100; 223 bytes a cell of both boards for a new game),
/// rounded up.
constexpr std::uint64_t BytesPerCell = 240;
/// The program with a small board: 49 MiB measured, rounded up.
constexpr std::uint64_t ProgramBytes = 64ull << 20;

/// The lowest of the limits, and how the player knows it.
struct Bound {
    std::uint64_t Bytes;
    QString Text;
};

QString GiB(std::uint64_t bytes)
{
    const double gib = double(bytes) / double(1ull << 30);
    // A tenth below 10 GiB, where it still tells boards apart; whole GiB above.
    const QString text = QString::number(gib, 'f', gib < 10 ? 1 : 0);
    return text.endsWith(QStringLiteral(".0")) ? text.chopped(2) : text;
}

Bound LowestOf(const Platform::MemoryLimits& limits)
{
    const Bound bounds[] = {
        {limits.Physical, QStringLiteral("this machine's %1 GiB of memory")},
        {limits.AddressSpace, QStringLiteral("the address-space limit of %1 GiB set for this program")},
        {limits.ControlGroup, QStringLiteral("the memory limit of %1 GiB set for this program's control group")},
    };
    const Bound& lowest = *std::min_element(std::begin(bounds), std::end(bounds),
                                            [](const Bound& a, const Bound& b) { return a.Bytes < b.Bytes; });
    return {lowest.Bytes, lowest.Text.arg(GiB(lowest.Bytes))};
}

}

std::uint64_t EstimatedPeakBytes(std::uint64_t cells, std::uint64_t previousCells)
{
    constexpr std::uint64_t MostCells = (UINT64_MAX - ProgramBytes) / BytesPerCell;
    // Cells of two boards of 32-bit sides may not be added, nor their bytes taken, without overflow.
    if (cells > MostCells || previousCells > MostCells - cells)
        return UINT64_MAX;
    return ProgramBytes + (cells + previousCells) * BytesPerCell;
}

QString MemoryRefusal(std::uint64_t cells, std::uint64_t previousCells, const Platform::MemoryLimits& limits)
{
    const Bound bound = LowestOf(limits);
    const std::uint64_t peak = EstimatedPeakBytes(cells, previousCells);
    if (peak <= bound.Bytes / 2)
        return {};
    return QStringLiteral("it would take about %1 GiB, more than half of %2").arg(GiB(peak), bound.Text);
}

}
