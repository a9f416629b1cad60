/*
 * Formats a local date and time by a small pattern of repeated letters, with the date counted in
 * the culture's default ICU calendar and ':' written as the culture's time separator.
 * CultureDateTimeText maps the QLocale to an ICU locale, asks DateIn for the year, month and day,
 * then walks the pattern run by run, padding each numeric field to the run's length. Each ICU
 * failure falls back to the root locale, the Gregorian date or a plain colon, so no ICU status
 * reaches the caller.
 */
#include "CultureDateTime.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace Brisko {

namespace {

// Month is 1-based as in QDate, even when ICU, whose months start at 0, counted it.
struct CalendarDate {
    int year;
    int month;
    int day;
};

icu::Locale IcuLocale(const QLocale& culture)
{
    // The C locale goes to ICU's root locale rather than through its language tag.
    if (culture.language() == QLocale::C)
        return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(culture.bcp47Name().toStdString(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

// The calendar counts the local date as the clock shows it: it runs in UTC on that date's midnight,
// so that no time zone of its own can move the day. Should ICU fail, the Gregorian date still
// stamps the log rather than stopping the game.
CalendarDate DateIn(const icu::Locale& locale, const QDateTime& local)
{
    const QDate date = local.date();
    const CalendarDate gregorian { date.year(), date.month(), date.day() };
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale, status));
    if (U_FAILURE(status))
        return gregorian;
    // Julian day of the Unix epoch, from which ICU's millisecond time counts.
    constexpr qint64 UnixEpochJulianDay = 2440588;
    constexpr double MillisecondsPerDay = 24 * 60 * 60 * 1000.0;
    // A date one Julian day past the epoch becomes 86 400 000 ms, that day's midnight in UTC.
    calendar->setTime(double(date.toJulianDay() - UnixEpochJulianDay) * MillisecondsPerDay, status);
    const CalendarDate counted { calendar->get(UCAL_YEAR, status), calendar->get(UCAL_MONTH, status) + 1,
        calendar->get(UCAL_DATE, status) };
    return U_SUCCESS(status) ? counted : gregorian;
}

QString TimeSeparator(const icu::Locale& locale)
{
    const QString colon = QStringLiteral(":");
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return colon;
    icu::UnicodeString separator;
    symbols.getTimeSeparatorString(separator);
    // UChar and QChar are both 16-bit UTF-16 units, so the buffer is taken as it is.
    return QString(reinterpret_cast<const QChar*>(separator.getBuffer()), separator.length());
}

QString Padded(int value, qsizetype digits)
{
    return QStringLiteral("%1").arg(value, int(digits), 10, QLatin1Char('0'));
}

}

QString CultureDateTimeText(const QDateTime& local, QStringView pattern, const QLocale& culture)
{
    const icu::Locale locale = IcuLocale(culture);
    const CalendarDate date = DateIn(locale, local);
    const QTime time = local.time();
    const QString separator = pattern.contains(u':') ? TimeSeparator(locale) : QString();
    QString text;
    // Each pass takes one run of a repeated character: "yyyy-MM" gives "yyyy", "-" and "MM".
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        switch (letter.unicode()) {
        // One or two y's keep the last two digits, year 2023 under "yy" giving "23"; three or more
        // print the whole year.
        case u'y': text += Padded(run <= 2 ? date.year % 100 : date.year, run); break;
        case u'M': text += Padded(date.month, run); break;
        case u'd': text += Padded(date.day, run); break;
        case u'H': text += Padded(time.hour(), run); break;
        case u'm': text += Padded(time.minute(), run); break;
        case u's': text += Padded(time.second(), run); break;
        // Milliseconds are padded to three digits and then cut to the run, so "f" on 45 ms gives
        // "0", not "4".
        case u'f': text += Padded(time.msec(), 3).left(run); break;
        case u':': text += separator.repeated(run); break;
        default: text += pattern.mid(i, run); break;
        }
        i += run;
    }
    return text;
}

}
