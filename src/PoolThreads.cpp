#include "PoolThreads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace Brisko {

namespace {

/// One thread for a task of the program's own, which may wait for the UI thread, and one that the
/// UI thread's fills can always have. Each thread takes address space for its stack and its share
/// of the heap; more of them would only make fills a little faster.
constexpr int ApplicationPoolThreads = 2;

/// Threads that Qt starts later on its own and waits for for good when the system refuses them:
/// the session bus's, at the window's first label.
constexpr int LaterQtThreads = 1;

/// A thread the system started runs its first task within moments; Qt tells of one it refused only
/// in a warning, and the task then never runs.
constexpr int StartDeadlineMs = 10'000;

/// Whether the system starts the given number of threads, all held at once and then ended.
bool SystemStartsThreads(int count)
{
    std::vector<std::thread> threads;
    threads.reserve(count);
    // All at once, each holding its thread until the last has started, as the threads they stand
    // for will be held.
    QSemaphore gate;
    bool started = true;
    try {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&gate] { gate.acquire(); });
    } catch (const std::system_error&) {
        started = false;
    }
    gate.release(int(threads.size()));
    for (std::thread& thread : threads)
        thread.join();
    return started;
}

/// Starts every thread the pool may run (its maximum count) now, and keeps them for the pool's
/// life, so that it never has to start one later. Qt's pool loses the task it gives a thread that
/// the system refuses and from then on waits for that task for good. Gives whether every thread
/// started.
bool KeepAllThreads(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);
    const int count = pool.maxThreadCount();
    // Each task holds its thread until all have been handed out, so that none of them is given
    // to a thread that an earlier one has left free: each new thread is one more.
    const auto started = std::make_shared<QSemaphore>();
    const auto gate = std::make_shared<QSemaphore>();
    for (int i = 0; i < count; ++i)
        pool.start([started, gate] {
            started->release();
            gate->acquire();
        });
    const bool allStarted = started->tryAcquire(count, StartDeadlineMs);
    gate->release(count);
    return allStarted;
}

}

void KeepApplicationPoolThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(ApplicationPoolThreads);
    // Tried first with threads of the program's own, whose refusal is told at once.
    if (SystemStartsThreads(ApplicationPoolThreads + LaterQtThreads) && KeepAllThreads(pool))
        return;
    std::fputs("Brisko cannot start: the system refused it the threads it draws its window with "
               "(too little memory, or a process limit reached).\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

}
