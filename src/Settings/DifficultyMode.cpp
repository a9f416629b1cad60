/*
 * Gives each difficulty mode's member name as text, and the decimal number for any value outside
 * the enum.
 */
#include "DifficultyMode.h"

namespace Brisko {

QString ToString(DifficultyMode mode)
{
    switch (mode) {
    case DifficultyMode::Easy:
        return QStringLiteral("Easy");
    case DifficultyMode::Normal:
        return QStringLiteral("Normal");
    case DifficultyMode::Hard:
        return QStringLiteral("Hard");
    case DifficultyMode::Custom:
        return QStringLiteral("Custom");
    }
    // A value that is no member, such as 7 from a hand-edited file, skips every case and gives
    // "7".
    return QString::number(static_cast<std::int32_t>(mode));
}

}
