/*
 * Checks ElapsedText, which writes a Ticks span as days, hours, minutes and seconds with seven
 * fraction digits, using the default locale's decimal separator.
 */
#include "ElapsedText.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace Brisko {
namespace {

using namespace std::chrono_literals;

struct Case {
    QLocale::Language language;
    QLocale::Territory territory;
    Ticks elapsed;
    const char* text;
};

TEST(ElapsedText, ShowsDaysTwoDigitFieldsAndSevenFractionDigits)
{
    // Captured before the loop so that the default locale other tests rely on is put back at the
    // end.
    const QLocale previous;
    // One tick is the seventh fraction digit, a ten-millionth of a second, and a negative span
    // gets a single leading minus before the day count.
    const Case cases[] = {
        {QLocale::English, QLocale::UnitedStates, Ticks::zero(), "0:00:00:00.0000000"},
        {QLocale::English, QLocale::UnitedStates, 5250ms, "0:00:00:05.2500000"},
        {QLocale::German, QLocale::Germany, 5250ms, "0:00:00:05,2500000"},
        {QLocale::English, QLocale::UnitedStates, Ticks(1), "0:00:00:00.0000001"},
        {QLocale::English, QLocale::UnitedStates, 24h, "1:00:00:00.0000000"},
        {QLocale::English, QLocale::UnitedStates, 24h + 2h + 3min + 4s + Ticks(5678901), "1:02:03:04.5678901"},
        {QLocale::English, QLocale::UnitedStates, std::chrono::days(12345) + 24h - Ticks(1), "12345:23:59:59.9999999"},
        {QLocale::English, QLocale::UnitedStates, -1500ms, "-0:00:00:01.5000000"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.language, c.territory));
        EXPECT_EQ(ElapsedText(c.elapsed), QString::fromLatin1(c.text)) << QLocale().name().toStdString();
    }
    QLocale::setDefault(previous);
}

}
}
