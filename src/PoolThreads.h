#pragma once

namespace Brisko {

/// Gives the application's pool its threads for good. Qt's raster painting splits large fills
/// among them and waits for every part, and the program runs its own tasks there. Qt's pool loses
/// the task it gives a thread that the system refuses, and waits for it for good: so call it once
/// the application object exists and before anything large is allocated, and the pool starts no
/// thread later. When the system refuses one even now, or leaves no room for the thread that Qt
/// starts later for the session bus, ends the process at once with a message on standard error; a
/// normal end would wait for the lost task for good.
void KeepApplicationPoolThreads();

}
