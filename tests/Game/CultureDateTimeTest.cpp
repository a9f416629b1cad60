/*
 * Checks CultureDateTimeText, which formats a local date and time with a Qt-style pattern but
 * counts the date in the given locale's own calendar and uses that locale's time separator. Each
 * row is formatted twice: as a start text with milliseconds and as a compact file stamp.
 */
#include "CultureDateTime.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

namespace Brisko {
namespace {

struct Case {
    const char* culture;
    QDateTime local;
    const char* startText;
    const char* fileStamp;
};

// Builds a QDateTime in local time from its separate fields.
QDateTime At(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, millisecond));
}

// Expected dates: Thai Buddhist era = Gregorian year + 543; 1 Farvardin 1403 (Solar Hijri) fell on
// 20 March 2024 and 1402 had 29 days in Esfand; 1 Ramadan 1445 (Umm al-Qura) fell on 11 March 2024.
TEST(CultureDateTime, CountsInTheCultureCalendarAndWritesItsTimeSeparator)
{
    // In the stamp, yy keeps the last two digits of the culture's year, so 1403 becomes 03 and
    // 2567 becomes 67. The Finnish and Danish rows show dots where the others show colons, while
    // the date's dashes stay as the pattern gives them.
    const Case cases[] = {
        {"en_US", At(2024, 7, 6, 14, 5, 9, 42), "2024-07-06 14:05:09.042", "240706140509"},
        {"de_DE", At(2024, 7, 6, 14, 5, 9, 42), "2024-07-06 14:05:09.042", "240706140509"},
        {"C", At(2024, 7, 6, 14, 5, 9, 42), "2024-07-06 14:05:09.042", "240706140509"},
        {"fi_FI", At(2024, 7, 6, 14, 5, 9, 42), "2024-07-06 14.05.09.042", "240706140509"},
        {"da_DK", At(2009, 12, 31, 23, 59, 59, 999), "2009-12-31 23.59.59.999", "091231235959"},
        {"th_TH", At(2024, 1, 1, 0, 0, 0, 0), "2567-01-01 00:00:00.000", "670101000000"},
        {"th_TH", At(2023, 12, 31, 23, 59, 59, 999), "2566-12-31 23:59:59.999", "661231235959"},
        {"fa_IR", At(2024, 3, 19, 23, 59, 59, 999), "1402-12-29 23:59:59.999", "021229235959"},
        {"fa_IR", At(2024, 3, 20, 0, 0, 0, 0), "1403-01-01 00:00:00.000", "030101000000"},
        {"fa_IR", At(2024, 7, 6, 14, 5, 9, 42), "1403-04-16 14:05:09.042", "030416140509"},
        {"ar_SA", At(2024, 3, 20, 12, 0, 0, 7), "1445-09-10 12:00:00.007", "450910120000"},
    };
    for (const Case& c : cases) {
        const QLocale culture(QString::fromLatin1(c.culture));
        EXPECT_EQ(CultureDateTimeText(c.local, u"yyyy-MM-dd HH:mm:ss.fff", culture), QString::fromUtf8(c.startText))
            << c.culture << " " << c.local.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(CultureDateTimeText(c.local, u"yyMMddHHmmss", culture), QString::fromLatin1(c.fileStamp))
            << c.culture << " " << c.local.toString(Qt::ISODateWithMs).toStdString();
    }
}

}
}
