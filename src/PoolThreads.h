#pragma once

class QThreadPool;

namespace Brisko {

/// Starts every thread the pool may run (its maximum count) now, and keeps them for the pool's
/// life, so that it never has to start one later. Qt's pool loses the task it gives a thread that
/// the system refuses (too little memory, or a process limit reached) and from then on waits for
/// that task for good; with its threads kept, only this call can meet such a refusal. Gives
/// whether the system started them all.
bool KeepAllThreads(QThreadPool& pool);

/// Gives the application's pool its threads for good. Qt's raster painting splits large fills
/// among them and waits for every part, and the program runs its own tasks there. Call it once
/// the application object exists and before anything large is allocated: a thread the system
/// refused later would freeze the window at its next paint. When the system refuses one even now,
/// ends the process at once with a message on standard error; a normal end would wait for the
/// lost task for good.
void KeepApplicationPoolThreads();

}
