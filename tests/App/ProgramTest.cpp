#include "MainWindow.h"
#include "Program.h"
#include "TerminationSignals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

#if defined(Q_OS_UNIX)
namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

/// In a child process: a termination signal comes once start-up has begun, before the window
/// exists; then the program starts as usual, with logging on. Exits with 0 when the program ended
/// with 0 and left what a close leaves: the settings written, no log of the untouched game.
[[noreturn]] void StartAfterTerminationSignal()
{
    // A window that never closes ends the child instead of holding the test.
    ::alarm(60);
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        std::_Exit(2);
    // Spaces that a written file would not have.
    const QByteArray given = R"({ "Difficulty": 3, "Width": 6, "Height": 5, "Count": 3, "LogEnabled": true })";
    const QByteArray written = R"({"Difficulty":3,"Width":6,"Height":5,"Count":3,"LogEnabled":true})";
    QFile settings(QStringLiteral("Brisko.bcfg"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(given) != given.size())
        std::_Exit(2);
    settings.close();

    Platform::PrepareProcessSignals();
    std::raise(SIGTERM);
    char name[] = "Brisko";
    char* arguments[] = { name, nullptr };
    const int code = Program::Main(1, arguments);

    const QByteArray saved = FileBytes(QStringLiteral("Brisko.bcfg"));
    const QStringList logs = QDir(QStringLiteral("save")).entryList({ QStringLiteral("*.bsave") }, QDir::Files);
    std::fprintf(stderr, "exit code %d, settings %s, logs left %d\n", code, saved.constData(), int(logs.size()));
    dir.remove();
    std::_Exit(code == 0 && saved == written && logs.isEmpty() ? 0 : 1);
}

}

// A signal in the first moments of start-up once ended the program at once, leaving a log cut after
// its first lines and the settings unsaved.
TEST(Program, ATerminationSignalBeforeTheWindowExistsClosesItAsSoonAsItShows)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartAfterTerminationSignal(), ::testing::ExitedWithCode(0), "");
}
#endif
