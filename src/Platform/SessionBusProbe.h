#pragma once

#include <QtGlobal>

#include <chrono>

namespace Brisko::Platform {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
/// Keeps a session bus that does not answer from holding the window back: Qt's accessibility
/// bridge connects to the bus at the window's first label and waits for each of its answers for
/// up to 25 seconds, again and again. When the bus that libdbus would use takes a connection but
/// does not answer within the given time, the process's environment is made to name no bus, so
/// that accessibility is left out at once, and the player is told on standard error. Call it
/// before any thread starts: it may change the environment.
void PassOverSilentSessionBus(std::chrono::milliseconds answerWithin = std::chrono::seconds(2));
#else
/// Elsewhere accessibility needs no bus.
inline void PassOverSilentSessionBus(std::chrono::milliseconds = {}) {}
#endif

}
