#include "BoardMemory.h"

#include <algorithm>

namespace Brisko::UIs {

namespace {

/// The game's Block with its Qt object data and its place in the packed grids, and the view's
/// pointer to it: about 227 bytes measured on the running program (peak resident memory at
/// 2000 x 2000 cells less that at 100 x 100; 223 bytes a cell of both boards for a new game),
/// rounded up.
constexpr std::uint64_t BytesPerCell = 240;
/// The program with a small board: 49 MiB measured, rounded up.
constexpr std::uint64_t ProgramBytes = 64ull << 20;

/// Address space that the running program holds beyond the memory it uses, under an address-space
/// limit, where its threads share the one heap: their stacks, the heap's reserve, the mapped
/// libraries and fonts. Measured: 94 to 97 MiB more address space than peak resident memory, at
/// boards from 9 x 9 to 1000 x 1000; rounded up.
constexpr std::uint64_t ReservedAddressSpace = 128ull << 20;

/// How much of one limit the program may take, and how the player knows that limit.
struct Bound {
    std::uint64_t Room;
    QString Text;
};

enum class Rounding { Nearest, Up, Down };

std::uint64_t Divided(std::uint64_t dividend, std::uint64_t divisor, Rounding rounding)
{
    const std::uint64_t quotient = dividend / divisor;
    const std::uint64_t remainder = dividend % divisor;
    switch (rounding) {
    case Rounding::Up:
        return quotient + (remainder != 0 ? 1 : 0);
    case Rounding::Down:
        return quotient;
    case Rounding::Nearest:
        break;
    }
    return quotient + (remainder >= divisor - remainder ? 1 : 0);
}

/// A tenth below 10 GiB, where it still tells boards apart; whole GiB above. A need rounded up and
/// a room rounded down never read alike.
QString GiB(std::uint64_t bytes, Rounding rounding = Rounding::Nearest)
{
    constexpr std::uint64_t Unit = 1ull << 30;
    if (bytes >= 10 * Unit)
        return QString::number(Divided(bytes, Unit, rounding));
    const std::uint64_t tenths = Divided(bytes * 10, Unit, rounding);
    return tenths % 10 == 0 ? QString::number(tenths / 10) : QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// Memory that other programs share, the machine's or a control group's, is left half to them. The
// address-space limit is this program's alone, but counts what it reserves beside what it uses.
Bound TightestOf(const Platform::MemoryLimits& limits)
{
    const auto half = [](std::uint64_t bytes) { return bytes / 2; };
    const std::uint64_t space = limits.AddressSpace;
    const Bound bounds[] = {
        {half(limits.Physical), QStringLiteral("that is half of this machine's %1 GiB of memory").arg(GiB(limits.Physical))},
        {space > ReservedAddressSpace ? space - ReservedAddressSpace : 0,
         QStringLiteral("that the address-space limit of %1 GiB set for this program leaves it").arg(GiB(space))},
        {half(limits.ControlGroup),
         QStringLiteral("that is half of the memory limit of %1 GiB set for this program's control group").arg(GiB(limits.ControlGroup))},
    };
    return *std::min_element(std::begin(bounds), std::end(bounds),
                             [](const Bound& a, const Bound& b) { return a.Room < b.Room; });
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
    const Bound bound = TightestOf(limits);
    const std::uint64_t peak = EstimatedPeakBytes(cells, previousCells);
    if (peak <= bound.Room)
        return {};
    return QStringLiteral("it would take about %1 GiB, more than the %2 GiB %3")
        .arg(GiB(peak, Rounding::Up), GiB(bound.Room, Rounding::Down), bound.Text);
}

}
