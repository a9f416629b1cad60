#pragma once

#include "MemoryLimits.h"

#include <QString>

#include <cstdint>

namespace Brisko::Configs {
class Config;
}

namespace Brisko::UIs {

/// A board as a new game asks for it.
struct BoardSize {
    std::uint32_t Width;
    std::uint32_t Height;
    std::uint32_t Count;
};

constexpr BoardSize EasyBoard{9, 9, 10};
constexpr BoardSize NormalBoard{16, 16, 40};
constexpr BoardSize HardBoard{30, 16, 99};
/// The board played when the one asked for cannot be.
constexpr BoardSize FallbackBoard = EasyBoard;

/// The board a new game gets from the settings; only 0, 1 and 2 pick a preset.
BoardSize BoardOf(const Configs::Config& config);

/// The custom boards that the difficulty dialog offers; a hand-edited settings file may ask for more.
constexpr std::uint32_t SmallestSide = 3;
constexpr std::uint32_t LargestSide = 100;
constexpr std::uint32_t FewestMines = 1;
/// The most mines that the largest board keeps under the game's cap of (width - 1) x (height - 1).
constexpr std::uint32_t MostMines = (LargestSide - 1) * (LargestSide - 1);

/// Why a new game cannot have the board: more cells than the game holds, a side longer than the
/// window can lay out, or more memory than the limits leave while it is built beside the previous
/// board's cells. Empty when it can, and always for a board no larger than the fallback board.
QString BoardRefusal(BoardSize board, std::uint64_t previousCells, const Platform::MemoryLimits& memory);

/// What the player is told of a board that cannot be played for the given reason, and of the
/// default board played instead.
QString RefusedBoardText(BoardSize board, const QString& reason);

}
