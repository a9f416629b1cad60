#include "AddressSpaceLimit.h"
#include "PoolThreads.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_LINUX)
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Brisko;

namespace {

/// A megabyte more address space: too little for the stack of a new thread.
constexpr rlim_t ThreadlessRoom = 1 << 20;
/// Far beyond the moments a thread the system started takes to run.
constexpr std::chrono::seconds StartDeadline(5);

/// New threads get the stacks of the usual stack limit, 8 MiB, whatever limit the test runs under
/// (`ulimit -s 512`): the address-space limits below leave room for less than that, and for more
/// than a small stack.
void GiveNewThreadsTheUsualStack()
{
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0 || ::pthread_attr_setstacksize(&attributes, 8 << 20) != 0
        || ::pthread_setattr_default_np(&attributes) != 0)
        std::_Exit(2);
    ::pthread_attr_destroy(&attributes);
}

/// Starts threads that live on until the system refuses one: the stacks that ended threads left
/// for reuse are taken too. Gives whether it came to a refusal.
bool TakeEveryThreadTheSystemGives()
{
    for (int held = 0; held < 64; ++held) {
        pthread_t thread;
        if (::pthread_create(&thread, nullptr, [](void*) -> void* { for (;;) ::pause(); }, nullptr) != 0)
            return true;
        ::pthread_detach(thread);
    }
    return false;
}

/// In a child process: the pool gets its threads, then the system refuses any new one, as when a
/// large board has taken the rest of an address space limit. A tall gradient fill, which the raster
/// engine splits among the pool's threads and waits for, must still finish.
[[noreturn]] void FillAfterThreadsAreRefused()
{
    // A fill that waits for good ends the child instead of holding the test.
    ::alarm(60);
    GiveNewThreadsTheUsualStack();
    KeepApplicationPoolThreads();
    if (!ApplicationPoolThreadsStarted(StartDeadline))
        std::_Exit(2);
    QImage image(64, 4096, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Across the lines: a gradient down them has a fill of its own that the pool takes no part in.
    QLinearGradient gradient(0, 0, image.width(), 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    QPainter painter(&image);
    LimitAddressSpaceToCurrentUse(ThreadlessRoom);
    if (!TakeEveryThreadTheSystemGives()) {
        std::fputs("the limit let new threads start, so it shows nothing\n", stderr);
        std::_Exit(3);
    }
    painter.fillRect(image.rect(), gradient);
    painter.end();
    std::_Exit(qAlpha(image.pixel(32, image.height() - 1)) == 255 ? 0 : 1);
}

/// Exits with 0 when the threads given to the pool are told to have started.
[[noreturn]] void KeepThreadsThatAreRefused()
{
    GiveNewThreadsTheUsualStack();
    LimitAddressSpaceToCurrentUse(ThreadlessRoom);
    KeepApplicationPoolThreads();
    std::_Exit(ApplicationPoolThreadsStarted(StartDeadline) ? 0 : 1);
}

}

// Under an address space limit a large board once left no room for the thread a paint asked for:
// Qt's pool lost the paint's share of the work, and the window stayed black for good.
TEST(PoolThreads, APaintNeedsNoNewThreadOnceThePoolHasItsThreads)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FillAfterThreadsAreRefused(), ::testing::ExitedWithCode(0), "");
}

// Refused threads were told only by the text of a warning of Qt's.
TEST(PoolThreads, ThreadsThatTheSystemRefusesAreToldByTheirTasksNeverRunning)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(KeepThreadsThatAreRefused(), ::testing::ExitedWithCode(1), "");
}
#endif
