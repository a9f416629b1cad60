#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Brisko::Platform {

namespace {

// The handler may do no more than an async-signal-safe write: it wakes the event loop through a
// pipe, and the loop closes the window. The pipe stays open for the rest of the process, so a late
// signal never writes into a descriptor number that has since been reused.
int wakeWriteEnd = -1;

void WakeEventLoop(int)
{
    const int savedErrno = errno;
    const char byte = 0;
    // A full pipe has a wake-up waiting already, so a failed write loses nothing.
    [[maybe_unused]] const auto written = ::write(wakeWriteEnd, &byte, 1);
    errno = savedErrno;
}

bool OpenWakePipe(int (&ends)[2])
{
    if (::pipe(ends) != 0)
        return false;
    for (const int end : ends) {
        // Non-blocking, so the handler never waits on a full pipe; closed on exec, so a program the
        // game starts does not inherit it.
        if (::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK) != 0
            || ::fcntl(end, F_SETFD, FD_CLOEXEC) != 0) {
            const int reason = errno;
            ::close(ends[0]);
            ::close(ends[1]);
            errno = reason;
            return false;
        }
    }
    return true;
}

void CatchUnlessIgnored(int number)
{
    struct sigaction inherited {};
    if (::sigaction(number, nullptr, &inherited) != 0 || inherited.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

}

void CloseOnTerminationSignals(QWidget& window)
{
    int ends[2];
    if (!OpenWakePipe(ends)) {
        qErrnoWarning("Brisko: no pipe for the termination signals, which end the game at once");
        return;
    }
    wakeWriteEnd = ends[1];
    auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [notifier, &window] {
        // Signals that follow still land in the pipe, where nobody reads them: the window is
        // closing already.
        notifier->setEnabled(false);
        window.close();
    });
    for (const int number : { SIGTERM, SIGINT, SIGHUP })
        CatchUnlessIgnored(number);
}

}
