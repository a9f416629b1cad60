#include "OutOfMemory.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <unistd.h>

using namespace Brisko;

namespace {

/// In a child process: an event of the event loop meets the given failure, which nothing catches,
/// as in the program, whose main() has no handler.
[[noreturn]] void FailInTheEventLoop(void (*failure)()) noexcept
{
    // An event loop that goes on ends the child instead of holding the test.
    ::alarm(30);
    EndOnUncaughtOutOfMemory();
    int argc = 1;
    char name[] = "Brisko";
    char* argv[] = { name, nullptr };
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, failure);
    app.exec();
    std::_Exit(0);
}

// Kept, so that the compiler cannot leave out the allocation.
void* volatile allocated = nullptr;

// No machine has the half of a 64-bit address space that this asks for.
void AllocateTheImpossible()
{
    allocated = ::operator new(SIZE_MAX / 2);
}

void FailOtherwise()
{
    throw std::logic_error("not about memory");
}

}

// An allocation that failed in the event loop once ended the program with an abort and a core dump
// on some machines, and with no word of the reason.
TEST(OutOfMemory, AnAllocationThatFailsUncaughtEndsTheProgramWithAMessageAndExitCodeOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer ends the process at such an allocation instead of failing it";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FailInTheEventLoop(AllocateTheImpossible), ::testing::ExitedWithCode(1),
                "Brisko ran out of memory and ended; the settings and game logs stay as they were");
}

TEST(OutOfMemory, AnyOtherUncaughtErrorStillAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FailInTheEventLoop(FailOtherwise), ::testing::KilledBySignal(SIGABRT), "not about memory");
}
