#pragma once

#include <chrono>

namespace Brisko {

/// Gives the application's pool its threads for good. Qt's raster painting splits large fills
/// among them and waits for every part, and the program runs its own tasks there. Qt's pool loses
/// the task it gives a thread that the system refuses, and waits for it for good: so call it once
/// the application object exists and before anything large is allocated, and the pool starts no
/// thread later. Returns at once; whether the system started them is told by
/// ApplicationPoolThreadsStarted.
void KeepApplicationPoolThreads();

/// Waits, up to the deadline, until every thread that KeepApplicationPoolThreads gave the pool has
/// run its first task; false when one has not. A thread the system started runs at once, while Qt
/// tells of one it refused only in a warning.
bool ApplicationPoolThreadsStarted(std::chrono::milliseconds deadline);

}
