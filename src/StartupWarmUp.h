#pragma once

#include <thread>

namespace Brisko {

/// Sets up, on a thread of its own, libraries that take milliseconds to set themselves up on first
/// use: the system's font configuration, which the first text needs, and the crypto library's
/// digest and cipher and the culture's calendar, which the first game log needs. Start-up goes on
/// meanwhile. Joined when it goes.
class StartupWarmUp {
public:
    StartupWarmUp();

    /// Once the application object exists, starts on the application's thread pool what Qt sets up
    /// at the first window's first label and first text: the session bus, which the accessibility
    /// bridge opens, and the font database. The window's construction goes on beside it; the
    /// application waits for its thread pool before it ends.
    static void ApplicationBuilt();

private:
    std::jthread _thread;
};

}
