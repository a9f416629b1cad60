#include "TerminationSignals.h"

#include <QCloseEvent>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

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

// The window closes once, from the event loop; another kind of signal raised while it closes, as a
// logout's SIGHUP after its SIGTERM, neither closes it again nor ends the process.
TEST_P(TerminationSignalsTest, ClosesTheWindowOnceAndLetsAnotherSignalWhileClosingAskTheSame)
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
                         ::testing::Values(SignalPair { SIGTERM, SIGINT, "TermThenInt" },
                                           SignalPair { SIGINT, SIGHUP, "IntThenHup" },
                                           SignalPair { SIGHUP, SIGTERM, "HupThenTerm" }),
                         [](const auto& info) { return std::string(info.param.label); });

namespace {

/// In a child process: the signal comes twice, the second time while the window closes.
[[noreturn]] void SameSignalWhileClosing(int number)
{
    ClosingWindow window(number);
    window.show();
    CloseOnTerminationSignals(window);
    std::raise(number);
    ClosesWithin(window, 5000);
    QTest::qWait(200);
    std::_Exit(0);
}

/// In a child process: a signal comes while start-up holds the main thread away from the event
/// loop for good, as a session bus that never answers once did.
[[noreturn]] void SignalThatNoEventLoopTakes()
{
    PrepareProcessSignals();
    std::raise(SIGTERM);
    for (int second = 0; second < 60; ++second)
        ::sleep(1);
    std::_Exit(0);
}

}

// Once the window had begun to close, a player's second Ctrl+C was ignored, however long the close
// took.
TEST(TerminationSignalsRepeated, TheSameSignalAgainEndsTheProcessAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int number : { SIGTERM, SIGINT, SIGHUP })
        EXPECT_EXIT(SameSignalWhileClosing(number), ::testing::KilledBySignal(number), "repeated termination signal")
            << number;
}

// A start-up held up before the event loop ran once kept the program alive through every SIGTERM.
TEST(TerminationSignalsRepeated, ASignalThatTheEventLoopDoesNotTakeEndsTheProcessWithinSeconds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SignalThatNoEventLoopTakes(), ::testing::KilledBySignal(SIGTERM), "nothing was saved");
}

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

namespace {

/// A write that the system refuses with a signal besides its error: gives the error.
struct RefusedWrite {
    int (*write)();
    int error;
    const char* label;
};

void PrintTo(const RefusedWrite& write, std::ostream* out)
{
    *out << write.label;
}

int WriteIntoPipeWithoutReader()
{
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    ::close(ends[0]);
    return ::write(ends[1], "x", 1) == -1 ? errno : 0;
}

int WritePastFileSizeLimit()
{
    QByteArray path = QDir::tempPath().toLocal8Bit() + "/BriskoFileSizeLimitXXXXXX";
    const int file = ::mkstemp(path.data());
    if (file < 0)
        return -1;
    ::unlink(path.constData());
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The first write stops at the limit; the next one, as a retry of the rest, goes past it.
    if (::write(file, "12345678", 8) != 4)
        return -1;
    return ::write(file, "5678", 4) == -1 ? errno : 0;
}

/// In a child process, started as from a desktop, with both signals at their default, which ends
/// the process; then as the program starts.
void StartWithWriteSignalsAtDefault()
{
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    PrepareProcessSignals();
}

/// Exits with the error the write failed with.
[[noreturn]] void StartThenWrite(int (*write)())
{
    StartWithWriteSignalsAtDefault();
    std::_Exit(write());
}

/// Becomes a shell that sends itself the signal.
[[noreturn]] void StartThenStartProgramThatRaises(int number)
{
    StartWithWriteSignalsAtDefault();
    const std::string command = "kill -s " + std::string(number == SIGPIPE ? "PIPE" : "XFSZ") + " $$";
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
}

class RefusedWriteTest : public ::testing::TestWithParam<RefusedWrite> {};

}

// Standard error a closed pipe, or a log that reaches the file size limit, once ended the program at
// once, cutting the log mid-line and losing the settings.
TEST_P(RefusedWriteTest, FailsWithItsErrorInsteadOfEndingTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartThenWrite(GetParam().write), ::testing::ExitedWithCode(GetParam().error), "");
}

INSTANTIATE_TEST_SUITE_P(Writes, RefusedWriteTest,
                         ::testing::Values(RefusedWrite { WriteIntoPipeWithoutReader, EPIPE, "ClosedPipe" },
                                           RefusedWrite { WritePastFileSizeLimit, EFBIG, "PastFileSizeLimit" }),
                         [](const auto& info) { return std::string(info.param.label); });

// A browser the game opens must not inherit the game's indifference to these signals.
TEST(ProcessSignalsInheritance, AProgramTheGameStartsHasTheWriteSignalsAtTheirDefault)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int number : { SIGPIPE, SIGXFSZ })
        EXPECT_EXIT(StartThenStartProgramThatRaises(number), ::testing::KilledBySignal(number), "") << number;
}
