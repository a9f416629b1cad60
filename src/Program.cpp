#include "App.h"

#include "Version.h"

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>

#include <memory>

namespace Brisko {

/// The program's entry and the one place that configures the application.
class Program {
public:
    static int Main(int argc, char** argv);
    static std::unique_ptr<App> BuildAvaloniaApp(int& argc, char** argv);

private:
    static void UseInterFont();
};

int Program::Main(int argc, char** argv)
{
    const auto app = BuildAvaloniaApp(argc, argv);
    app->OnFrameworkInitializationCompleted();
    // Quits, with 0, when the last window has closed.
    return App::exec();
}

std::unique_ptr<App> Program::BuildAvaloniaApp(int& argc, char** argv)
{
    // Qt's own diagnostics from warnings up; debug and info stay silent.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    auto app = std::make_unique<App>(argc, argv);
    App::setApplicationVersion(QString::fromLatin1(ProductVersion));
    // Qt takes the palette from the platform theme (light or dark) and fills gaps from Fusion's.
    App::setStyle(QStringLiteral("Fusion"));
    UseInterFont();
    return app;
}

void Program::UseInterFont()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Inter-Regular.otf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Inter-Bold.otf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return;
    QFont font = App::font();
    font.setFamilies(families);
    App::setFont(font);
}

}

int main(int argc, char** argv)
{
    return Brisko::Program::Main(argc, argv);
}
