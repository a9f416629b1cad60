#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Brisko {

/// A local date and time written with a pattern of "yyyy", "yy", "MM", "dd", "HH", "mm", "ss" and
/// "fff" fields by the culture's rules: the date counted in the culture's default calendar, ":"
/// written as the culture's time separator. Digits stay Latin; every other character stays as written.
QString CultureDateTimeText(const QDateTime& local, QStringView pattern, const QLocale& culture = QLocale());

}
