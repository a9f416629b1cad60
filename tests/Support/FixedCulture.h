#pragma once

#include <QLocale>
#include <QtGlobal>

/// Puts the test process, and every process it starts, in the C culture, whatever culture the
/// caller's environment names: a test about a culture sets that culture itself. Call it before the
/// application object exists, whose constructor takes the culture from the environment.
inline void UseFixedCulture()
{
    // LC_ALL outranks LANG and every LC_ variable. Qt also takes the language from LANGUAGE unless
    // the culture is plain "C", which would leave the C library without UTF-8.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // Where the culture does not come from the environment.
    QLocale::setDefault(QLocale::c());
}
