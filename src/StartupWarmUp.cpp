#include "StartupWarmUp.h"

#include "AccessibilityBus.h"
#include "CryptoWarmUp.h"
#include "CultureDateTime.h"

#include <QFontDatabase>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

namespace Brisko {

StartupWarmUp::StartupWarmUp()
    : _thread([] {
        // Loads the configuration and the font caches that Qt's font database later reads.
        FcInit();
        WarmUpCrypto();
        // Loads the culture's calendar and symbols, and the local time zone, which the first log's
        // name and START line are written with.
        CultureDateTimeText(QDateTime::currentDateTime(), u"yyyy-MM-dd HH:mm:ss.fff");
    })
{
}

void StartupWarmUp::ApplicationBuilt()
{
    QThreadPool::globalInstance()->start([] {
        Platform::ConnectAccessibilityBus();
        QFontDatabase::families();
    });
}

}
