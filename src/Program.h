#pragma once

#include "App.h"

#include <memory>

namespace Brisko {

/// The program's entry and the one place that configures the application.
class Program {
public:
    static int Main(int argc, char** argv);
    /// The configured application; of the command line it takes the program's name alone.
    static std::unique_ptr<App> BuildAvaloniaApp(int argc, char** argv);

private:
    static void UseInterFont();
};

}
