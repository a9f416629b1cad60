#include "App.h"

#include "MainWindow.h"

namespace Brisko {

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

// The window goes before the application's own teardown, which waits for the thread pool.
App::~App() = default;

void App::OnFrameworkInitializationCompleted()
{
    if (_mainWindow)
        return;
    _mainWindow = std::make_unique<UIs::MainWindow>();
    _mainWindow->show();
}

}
