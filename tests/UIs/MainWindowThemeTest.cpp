#include "MainWindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

using namespace Brisko::UIs::Testing;

namespace {

/// The application's palette for as long as it lives; the one before comes back after.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~ApplicationPalette() { QApplication::setPalette(_previous); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette _previous = QApplication::palette();
};

QPalette Dark()
{
    QPalette dark = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(0x30, 0x30, 0x30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    return dark;
}

/// The lightness of the log mark's ink, where it is most opaque.
int MarkLightness(Window& window)
{
    const QImage mark = window.Action(QStringLiteral("log")).icon().pixmap(16).toImage();
    QColor ink(Qt::transparent);
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (mark.pixelColor(x, y).alpha() > ink.alpha())
                ink = mark.pixelColor(x, y);
    EXPECT_GT(ink.alpha(), 0) << "the mark has ink";
    return ink.lightness();
}

// The log mark kept the colour of the theme the window started in: black on a dark menu.
TEST(MainWindowTheme, TheLogMarkFollowsALightOrDarkSwitch)
{
    Sandbox sandbox(Settings(0));
    {
        const ApplicationPalette dark(Dark());
        Window startedDark;
        EXPECT_GT(MarkLightness(startedDark), 200);
    }
    Window window;
    EXPECT_LT(MarkLightness(window), 60);
    {
        const ApplicationPalette dark(Dark());
        QCoreApplication::processEvents();
        EXPECT_GT(MarkLightness(window), 200);
    }
    QCoreApplication::processEvents();
    EXPECT_LT(MarkLightness(window), 60);
}

}
