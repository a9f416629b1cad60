#include "PoolThreads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace Brisko {

namespace {

/// One thread for a task of the program's own, which may wait for the UI thread, and one that the
/// UI thread's fills can always have. Each thread takes address space for its stack and its share
/// of the heap; more of them would only make fills a little faster.
constexpr int ApplicationPoolThreads = 2;

/// Released once by each thread given to the pool, as its first task runs.
std::shared_ptr<QSemaphore> threadsStarted;

}

void KeepApplicationPoolThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(ApplicationPoolThreads);
    pool.setExpiryTimeout(-1);
    // Each task holds its thread until all have been handed out, so that none of them is given to a
    // thread that an earlier one has left free: each new thread is one more.
    threadsStarted = std::make_shared<QSemaphore>();
    const auto gate = std::make_shared<QSemaphore>();
    for (int i = 0; i < ApplicationPoolThreads; ++i)
        pool.start([started = threadsStarted, gate] {
            started->release();
            gate->acquire();
        });
    gate->release(ApplicationPoolThreads);
}

bool ApplicationPoolThreadsStarted(std::chrono::milliseconds deadline)
{
    return threadsStarted && threadsStarted->tryAcquire(ApplicationPoolThreads, int(deadline.count()));
}

}
