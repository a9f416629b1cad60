#include "MainWindow.h"
#include "Program.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Brisko;

// Qt's own options on the command line once mirrored every window and renamed the main one.
TEST(Program, QtOptionsOnTheCommandLineLeaveTheWindowAsItIs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        char name[] = "Brisko";
        char reverse[] = "-reverse";
        char title[] = "-qwindowtitle";
        char other[] = "Other";
        char* arguments[] = {name, reverse, title, other, nullptr};
        const auto app = Program::BuildAvaloniaApp(4, arguments);
        app->OnFrameworkInitializationCompleted();

        QWidget* window = nullptr;
        for (QWidget* widget : App::topLevelWidgets())
            if (qobject_cast<UIs::MainWindow*>(widget))
                window = widget;
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->title(), QStringLiteral("Brisko"));
        EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(App::layoutDirection(), Qt::LeftToRight);
        EXPECT_EQ(App::arguments(), QStringList(QStringLiteral("Brisko")));

        // The text that sets no size of its own is Inter at the size the layouts are drawn for.
        EXPECT_EQ(App::font().family(), QStringLiteral("Inter"));
        EXPECT_EQ(App::font().pixelSize(), 14);
    }
    QDir::setCurrent(previous);
}
