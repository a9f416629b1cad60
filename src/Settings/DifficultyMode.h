#pragma once

#include <QString>

#include <cstdint>

namespace Brisko {

/// The difficulty of the next new game. A hand-edited settings file may hold any other number,
/// which plays as Custom.
enum class DifficultyMode : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    Custom = 3,
};

/// The member's name, or the decimal number for a value that is no member.
QString ToString(DifficultyMode mode);

}
