#include "PoolThreads.h"

#include <QSemaphore>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Brisko {

namespace {

/// One thread for a task of the program's own, which may wait for the UI thread, and one that the
/// UI thread's fills can always have. Each thread takes address space for its stack and its share
/// of the heap; more of them would only make fills a little faster.
constexpr int ApplicationPoolThreads = 2;

QtMessageHandler forwardedHandler = nullptr;
std::atomic<bool> threadRefused = false;

// A thread the system refuses is told only by this message of Qt's, on the thread that asked.
void NoteRefusedThread(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1StringView("QThread::start: Thread creation error")))
        threadRefused = true;
    forwardedHandler(type, context, message);
}

}

bool KeepAllThreads(QThreadPool& pool)
{
    pool.setExpiryTimeout(-1);
    const int count = pool.maxThreadCount();
    // Each task holds its thread until all have been handed out, so that none of them is given
    // to a thread that an earlier one has left free: each new thread is one more.
    const auto gate = std::make_shared<QSemaphore>();
    threadRefused = false;
    forwardedHandler = qInstallMessageHandler(NoteRefusedThread);
    for (int i = 0; i < count; ++i)
        pool.start([gate] { gate->acquire(); });
    qInstallMessageHandler(forwardedHandler);
    gate->release(count);
    return !threadRefused;
}

void KeepApplicationPoolThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(ApplicationPoolThreads);
    if (KeepAllThreads(pool))
        return;
    std::fputs("Brisko cannot start: the system refused it the threads it draws its window with "
               "(too little memory, or a process limit reached).\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

}
