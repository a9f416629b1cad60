#pragma once

namespace Brisko {

/// From now on an allocation that fails where nothing catches it ends the program with a message
/// on standard error and exit code 1, writing nothing more: the settings file and the game logs
/// stay as they were last written. Any other uncaught error ends it as before.
void EndOnUncaughtOutOfMemory();

}
