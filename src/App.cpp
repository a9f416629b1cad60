#include "App.h"

#include "MainWindow.h"
#include "PoolThreads.h"
#include "TerminationSignals.h"

namespace Brisko {

ProgramNameOnly::ProgramNameOnly(char* programName)
    : Arguments{programName, nullptr}
{
}

App::App(char* programName)
    : ProgramNameOnly(programName)
    , QApplication(ArgumentCount, Arguments)
{
    // Before the board takes the memory that a thread started later might not find.
    KeepApplicationPoolThreads();
}

// The window goes before the application's own teardown, which waits for the thread pool.
App::~App() = default;

void App::OnFrameworkInitializationCompleted(const Platform::MemoryLimits& memory)
{
    if (_mainWindow)
        return;
    _mainWindow = std::make_unique<UIs::MainWindow>(memory);
    Platform::CloseOnTerminationSignals(*_mainWindow);
    _mainWindow->show();
}

}
