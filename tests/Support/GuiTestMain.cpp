#include "FixedCulture.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widget tests need no display; a caller may still choose another platform. The offscreen one
    // gets a wide screen, where the largest preset boards fit, and a small one, where they do not; it
    // orders screens by name and makes the first, "Main", the primary one.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRISKO_OFFSCREEN_SCREENS);
    UseFixedCulture();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
