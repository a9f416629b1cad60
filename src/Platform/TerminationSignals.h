#pragma once

#include <QtGlobal>

class QWidget;

namespace Brisko::Platform {

#if defined(Q_OS_UNIX)
/// The program's first call, so that it holds from the start. Signals that would end the process
/// at once no longer do: a write past the file size limit or into a closed pipe (standard error
/// of a closed terminal) fails with its error instead; SIGTERM, SIGINT and SIGHUP are kept until
/// CloseOnTerminationSignals gives them a window to close. Still, such a signal always ends the
/// program: at once, saving nothing, when the event loop has not taken it within a few seconds or
/// when the same signal comes again. A signal that the parent process left ignored (nohup, a
/// background job) stays ignored. Starts no thread; takes SIGALRM for its own.
void PrepareProcessSignals();

/// From now on SIGTERM, SIGINT and SIGHUP close the window as its close button does, once; another
/// of them meanwhile asks for the same close, and a repeat of the same one ends the process at
/// once. One that came since PrepareProcessSignals closes it as soon as the event loop runs. Call
/// it once per window, from the UI thread.
void CloseOnTerminationSignals(QWidget& window);
#else
/// A platform without these signals has nothing to catch.
inline void PrepareProcessSignals() {}
inline void CloseOnTerminationSignals(QWidget&) {}
#endif

}
