#pragma once

#include <functional>
#include <mutex>

class QObject;

namespace Brisko::UIs {

/// Lets a worker thread run a call on the thread of a receiver and wait until it has run, without
/// ever waiting on a receiver that is gone or on a thread that no longer handles its events.
class UiThreadGate {
public:
    explicit UiThreadGate(QObject& receiver);

    /// From a worker thread: runs the call on the receiver's thread and waits for it. Does nothing
    /// once the gate is closed; returns without the call when the gate closes meanwhile.
    void Invoke(std::function<void()> call);
    /// On the receiver's thread, before the receiver goes away or stops handling events: releases a
    /// waiting worker and turns later calls away.
    void Close();

private:
    /// Held by a worker from its check of the receiver until its call has run or been dropped.
    std::mutex _mutex;
    QObject* _receiver;
};

}
