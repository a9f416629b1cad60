#include "TerminationSignals.h"

#include <QCloseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

using namespace Brisko::Platform;

namespace {

/// Counts its close events; the first one may raise a signal of its own, as a second signal that
/// arrives while the window closes.
class ClosingWindow : public QWidget {
public:
    explicit ClosingWindow(int signalWhileClosing = 0)
        : _signalWhileClosing(signalWhileClosing)
    {
    }

    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        if (closes == 1 && _signalWhileClosing != 0)
            std::raise(_signalWhileClosing);
        QWidget::closeEvent(event);
    }

private:
    int _signalWhileClosing;
};

bool ClosesWithin(ClosingWindow& window, int milliseconds)
{
    return QTest::qWaitFor([&window] { return window.closes > 0; }, milliseconds);
}

struct SignalPair {
    int first;
    int whileClosing;
    const char* label;
};

void PrintTo(const SignalPair& pair, std::ostream* out)
{
    *out << pair.label;
}

class TerminationSignalsTest : public ::testing::TestWithParam<SignalPair> {};

}

// The window closes once, from the event loop; the signal raised while it closes neither closes it
// again nor ends the process.
TEST_P(TerminationSignalsTest, ClosesTheWindowOnceAndIgnoresASignalWhileClosing)
{
    ClosingWindow window(GetParam().whileClosing);
    window.show();
    CloseOnTerminationSignals(window);

    std::raise(GetParam().first);

    ASSERT_TRUE(ClosesWithin(window, 5000));
    QTest::qWait(200);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::Values(SignalPair { SIGTERM, SIGTERM, "TermTwice" },
                                           SignalPair { SIGINT, SIGINT, "IntTwice" },
                                           SignalPair { SIGHUP, SIGHUP, "HupTwice" },
                                           SignalPair { SIGTERM, SIGINT, "TermThenInt" }),
                         [](const auto& info) { return std::string(info.param.label); });

// nohup and a shell's background jobs start a program with the signal ignored; it stays so.
TEST(TerminationSignalsInheritance, ASignalTheParentIgnoredStaysIgnored)
{
    std::signal(SIGHUP, SIG_IGN);
    ClosingWindow window;
    window.show();
    CloseOnTerminationSignals(window);

    std::raise(SIGHUP);
    EXPECT_FALSE(ClosesWithin(window, 200));
    std::raise(SIGTERM);
    EXPECT_TRUE(ClosesWithin(window, 5000));
    std::signal(SIGHUP, SIG_DFL);
}
