#pragma once

#include <QString>

#include <cstdint>

namespace Brisko::UIs {

/// What the program with a board of the given size (sides of at most 32 bits) is likely to take, in
/// bytes: the game's cells and the board view's share of them, beside the program itself.
std::uint64_t EstimatedBoardBytes(std::uint64_t width, std::uint64_t height);

/// Whether such a board leaves at least half of the given physical memory to everything else.
bool FitsInMemory(std::uint64_t width, std::uint64_t height, std::uint64_t physicalBytes);

/// The machine's physical memory in bytes.
std::uint64_t PhysicalMemoryBytes();

/// Why a board of the given size is not played on this machine; empty when it may be.
QString MemoryRefusal(std::uint32_t width, std::uint32_t height);

}
