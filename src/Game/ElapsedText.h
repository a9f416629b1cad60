#pragma once

#include "Ticks.h"

#include <QString>

namespace Brisko {

/// Game time as game logs print it, in the current culture: days (always), then two-digit hours,
/// minutes and seconds, the culture's standard decimal separator and seven fraction digits, for
/// example "0:00:00:05.2500000".
QString ElapsedText(Ticks elapsed);

}
