#include "UiThreadGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <thread>

namespace Brisko::UIs {

UiThreadGate::UiThreadGate(QObject& receiver)
    : _receiver(&receiver)
{
}

void UiThreadGate::Invoke(std::function<void()> call)
{
    const std::lock_guard lock(_mutex);
    if (_receiver)
        QMetaObject::invokeMethod(_receiver, std::move(call), Qt::BlockingQueuedConnection);
}

void UiThreadGate::Close()
{
    // A worker that holds the lock is waiting for this very thread: dropping its queued call
    // (which wakes it) lets it go instead of waiting for it.
    while (!_mutex.try_lock()) {
        if (_receiver)
            QCoreApplication::removePostedEvents(_receiver, QEvent::MetaCall);
        std::this_thread::yield();
    }
    _receiver = nullptr;
    _mutex.unlock();
}

}
