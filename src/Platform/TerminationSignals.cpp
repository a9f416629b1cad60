#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Brisko::Platform {

namespace {

// The handler may do no more than async-signal-safe calls: it wakes the event loop through a pipe,
// and the loop closes the window. A signal that comes before the window exists waits in the pipe.
// The pipe stays open for the rest of the process, so a late signal never writes into a descriptor
// number that has since been reused.
int wakeReadEnd = -1;
int wakeWriteEnd = -1;

/// The signal whose close request is under way, until the window it closed has closed; 0 when none.
volatile sig_atomic_t requested = 0;

/// How long the event loop has to take a request before the process ends without it: a loop that
/// does not run (start-up held up, a wait for good) must not keep the program alive.
constexpr unsigned GraceSeconds = 5;

void Say(const char* text)
{
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text));
}

// Ends the process as the signal's default would, without saving anything.
void EndAtOnce(int number)
{
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(number, &standard, nullptr);
    ::raise(number);
    // Blocked while its own handler runs, the raised signal ends the process once that returns.
}

void WakeEventLoop(int number)
{
    const int savedErrno = errno;
    if (requested == number) {
        // The sender insists. Another kind of signal meanwhile (SIGHUP after SIGTERM at a logout)
        // asks for the same close and is left to it.
        Say("Brisko: ended at once by a repeated termination signal; nothing was saved.\n");
        EndAtOnce(number);
    } else if (requested == 0) {
        requested = number;
        ::alarm(GraceSeconds);
        const char byte = 0;
        // A full pipe has a wake-up waiting already, so a failed write loses nothing.
        [[maybe_unused]] const auto written = ::write(wakeWriteEnd, &byte, 1);
    }
    errno = savedErrno;
}

void EndUntakenRequest(int number)
{
    if (requested != 0) {
        Say("Brisko: ended at once, the window not having closed within seconds of the termination "
            "signal; nothing was saved.\n");
        number = requested;
    }
    // An alarm of some other code's: its default, which ends the process.
    EndAtOnce(number);
}

// Caught and let pass, the signal leaves only the failure of the call that raised it (EFBIG past
// the file size limit, EPIPE into a closed pipe). Unlike an ignored signal, a caught one is back
// at its default in a program that this one starts.
void LetTheCallFail(int) {}

bool OpenWakePipe(int (&ends)[2])
{
    if (::pipe(ends) != 0)
        return false;
    for (const int end : ends) {
        // Non-blocking, so the handler never waits on a full pipe and a drain stops when it is
        // empty; closed on exec, so a program the game starts does not inherit it.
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

// Opens the pipe on the first call only, so that its failure is told once.
bool WakePipeOpen()
{
    static const bool open = [] {
        int ends[2];
        if (!OpenWakePipe(ends)) {
            qErrnoWarning("Brisko: no pipe for the termination signals, which end the game at once");
            return false;
        }
        wakeReadEnd = ends[0];
        wakeWriteEnd = ends[1];
        return true;
    }();
    return open;
}

void Catch(int number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

void CatchUnlessIgnored(int number, void (*handler)(int))
{
    struct sigaction inherited {};
    if (::sigaction(number, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN)
        Catch(number, handler);
}

bool CatchTerminationSignals()
{
    if (!WakePipeOpen())
        return false;
    Catch(SIGALRM, EndUntakenRequest);
    for (const int number : { SIGTERM, SIGINT, SIGHUP })
        CatchUnlessIgnored(number, WakeEventLoop);
    return true;
}

void DrainWakePipe()
{
    char bytes[64];
    while (::read(wakeReadEnd, bytes, sizeof bytes) > 0) {
    }
}

}

void PrepareProcessSignals()
{
    for (const int number : { SIGPIPE, SIGXFSZ })
        CatchUnlessIgnored(number, LetTheCallFail);
    CatchTerminationSignals();
}

void CloseOnTerminationSignals(QWidget& window)
{
    if (!CatchTerminationSignals())
        return;
    auto* notifier = new QSocketNotifier(wakeReadEnd, QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [notifier, &window] {
        notifier->setEnabled(false);
        // Taken: the close may take its time; a repeat of the signal still ends the process at once.
        ::alarm(0);
        window.close();
        // Signals that came until the window had closed asked for the same close; none of them is
        // left to close a later window.
        DrainWakePipe();
        requested = 0;
    });
}

}
