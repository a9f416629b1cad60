#pragma once

#include <thread>

namespace Brisko {

/// Sets up, on a thread of its own, libraries that take milliseconds to set themselves up on first
/// use: the system's font configuration, which the first text needs, and the crypto library's
/// digest and cipher and the culture's calendar, which the first game log needs. Start-up goes on
/// meanwhile; the libraries guard their own set-up, so a use that comes first waits for it. Joined
/// when it goes.
class StartupWarmUp {
public:
    StartupWarmUp();

private:
    std::jthread _thread;
};

}
