#include "StartupMeasures.h"

#include "AccessibilityBus.h"
#include "CryptoWarmUp.h"
#include "CultureDateTime.h"
#include "MineSweeper.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace Brisko {

namespace {

/// Released once the warm-up has reached the session bus.
std::shared_ptr<QSemaphore> busReached;

}

void StartWarmUp()
{
    busReached = std::make_shared<QSemaphore>();
    // One task, in the order the window needs them: a thread for each would compete with the
    // window's own on a machine of few cores.
    QThreadPool::globalInstance()->start([reached = busReached] {
        Platform::ConnectAccessibilityBus();
        reached->release();
        WarmUpCrypto();
        // The first log's name and START line are written with them.
        CultureDateTimeText(QDateTime::currentDateTime(), MineSweeper::StartTimeFormat);
    });
}

bool WarmUpReachedTheBus(std::chrono::milliseconds deadline)
{
    return busReached && busReached->tryAcquire(1, int(deadline.count()));
}

}
