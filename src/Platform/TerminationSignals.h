#pragma once

#include <QtGlobal>

class QWidget;

namespace Brisko::Platform {

#if defined(Q_OS_UNIX)
/// The program's first call, so that it holds from the start. Signals that would end the process
/// at once no longer do: a write past the file size limit or into a closed pipe (standard error
/// of a closed terminal) fails with its error instead; SIGTERM, SIGINT and SIGHUP are kept until
/// CloseOnTerminationSignals gives them a window to close. A signal that the parent process left
/// ignored (nohup, a background job) stays ignored. Starts no thread.
void PrepareProcessSignals();

/// From now on SIGTERM, SIGINT and SIGHUP close the window as its close button does, once; a later
/// one is ignored. One that came since PrepareProcessSignals closes it as soon as the event loop
/// runs. A signal that the parent process left ignored stays ignored. Call it once per window,
/// from the UI thread.
void CloseOnTerminationSignals(QWidget& window);
#else
/// A platform without these signals has nothing to catch.
inline void PrepareProcessSignals() {}
inline void CloseOnTerminationSignals(QWidget&) {}
#endif

}
