#pragma once

#include "MachineMemory.h"

#include <QApplication>

#include <memory>

namespace Brisko {

namespace UIs {
class MainWindow;
}

/// The command line that Qt is given: the program's name alone. Qt would read the other arguments
/// as its own options (-reverse mirrors every window, -qwindowtitle renames the first one), and
/// the program takes none; Qt's environment variables, such as QT_QPA_PLATFORM, still apply.
struct ProgramNameOnly {
    explicit ProgramNameOnly(char* programName);

    int ArgumentCount = 1;
    char* Arguments[2];
};

/// The application object: it holds the one main window from the end of set-up until the event
/// loop has ended.
class App : private ProgramNameOnly, public QApplication {
public:
    /// Qt keeps the command line it is given for the application's life; the base before
    /// QApplication holds it.
    explicit App(char* programName);
    ~App() override;

    /// Builds the main window once the application is configured, and shows it; the window judges
    /// boards by the given memory limits.
    void OnFrameworkInitializationCompleted(const Platform::MemoryLimits& memory = Platform::ReadMemoryLimits());

private:
    std::unique_ptr<UIs::MainWindow> _mainWindow;
};

}
