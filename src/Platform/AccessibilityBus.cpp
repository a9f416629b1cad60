/*
 * Opens Qt's shared session bus connection early; the returned connection object is discarded.
 */
#include "AccessibilityBus.h"

#include <QDBusConnection>

namespace Brisko::Platform {

void ConnectAccessibilityBus()
{
    QDBusConnection::sessionBus();
}

}
