#pragma once

#include <QApplication>

#include <memory>

namespace Brisko {

namespace UIs {
class MainWindow;
}

/// The application object: it holds the one main window from the end of set-up until the event
/// loop has ended.
class App : public QApplication {
    Q_OBJECT

public:
    /// argc must outlive the application, as Qt requires.
    App(int& argc, char** argv);
    ~App() override;

    /// Builds the main window once the application is configured, and shows it.
    void OnFrameworkInitializationCompleted();

private:
    std::unique_ptr<UIs::MainWindow> _mainWindow;
};

}
