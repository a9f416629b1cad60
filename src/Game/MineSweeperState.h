#pragma once

#include <QObject>

#include <cstdint>

namespace Brisko {
Q_NAMESPACE

/// Where a game stands; None only before the first board.
enum class MineSweeperState : std::int32_t {
    None = 0,
    Ready = 1,
    Playing = 2,
    Win = 3,
    Doomed = 4,
};
Q_ENUM_NS(MineSweeperState)

}
