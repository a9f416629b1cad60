#pragma once

#include <QtGlobal>

class QWidget;

namespace Brisko::Platform {

#if defined(Q_OS_UNIX)
/// From now on SIGTERM, SIGINT and SIGHUP close the window as its close button does, once; a later
/// one is ignored. A signal that the parent process left ignored (nohup, a background job) stays
/// ignored. Call it once, from the UI thread.
void CloseOnTerminationSignals(QWidget& window);
#else
/// A platform without these signals has nothing to catch.
inline void CloseOnTerminationSignals(QWidget&) {}
#endif

}
