#pragma once

#include <QtGlobal>

namespace Brisko::Platform {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
/// Connects to the session bus, over which Qt's accessibility bridge talks to assistive tools. The
/// bridge connects at the window's first label and waits for the bus; connected beforehand, from
/// any thread once the application object exists, the window does not wait.
void ConnectAccessibilityBus();
#else
/// Elsewhere accessibility needs no bus.
inline void ConnectAccessibilityBus() {}
#endif

}
