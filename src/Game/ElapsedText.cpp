/*
 * Writes a signed tick span as days, hours, minutes and seconds with seven fraction digits,
 * splitting the unsigned magnitude and putting a minus sign in front of negative spans.
 */
#include "ElapsedText.h"

#include <QLocale>

#include <cstdint>

namespace Brisko {

namespace {

// The culture's own separator, without what a user may have customised in the system settings.
QString StandardDecimalPoint()
{
    const QLocale culture;
    return QLocale(culture.language(), culture.script(), culture.territory()).decimalPoint();
}

QString Padded(std::uint64_t value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

}

QString ElapsedText(Ticks elapsed)
{
    constexpr std::uint64_t TicksPerSecond = Ticks::period::den;
    constexpr std::uint64_t SecondsPerDay = 24 * 60 * 60;

    const bool negative = elapsed.count() < 0;
    // Unsigned negation keeps the smallest span representable.
    const std::uint64_t ticks = negative ? 0 - static_cast<std::uint64_t>(elapsed.count())
                                         : static_cast<std::uint64_t>(elapsed.count());
    // With ten million ticks per second, 52 500 000 ticks give 5 seconds and a fraction of
    // 2500000.
    const std::uint64_t seconds = ticks / TicksPerSecond;

    QString text;
    if (negative)
        text += QLatin1Char('-');
    // Days are neither padded nor capped at any count.
    text += QString::number(seconds / SecondsPerDay);
    text += QLatin1Char(':') + Padded(seconds / 3600 % 24, 2);
    text += QLatin1Char(':') + Padded(seconds / 60 % 60, 2);
    text += QLatin1Char(':') + Padded(seconds % 60, 2);
    text += StandardDecimalPoint() + Padded(ticks % TicksPerSecond, 7);
    return text;
}

}
