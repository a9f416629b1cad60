#include "StartupMeasures.h"

#include "AccessibilityBus.h"
#include "CryptoWarmUp.h"
#include "CultureDateTime.h"
#include "MineSweeper.h"

#include <QThreadPool>

namespace Brisko {

void StartWarmUp()
{
    // One task, in the order the window needs them: a thread for each would compete with the
    // window's own on a machine of few cores.
    QThreadPool::globalInstance()->start([] {
        Platform::ConnectAccessibilityBus();
        WarmUpCrypto();
        // The first log's name and START line are written with them.
        CultureDateTimeText(QDateTime::currentDateTime(), MineSweeper::StartTimeFormat);
    });
}

}
