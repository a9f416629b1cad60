#include "Program.h"

#include "FusionStyle.h"
#include "HeapArenas.h"
#include "MachineMemory.h"
#include "OutOfMemory.h"
#include "PoolThreads.h"
#include "SessionBusProbe.h"
#include "StartingRoom.h"
#include "StartupMeasures.h"
#include "TerminationSignals.h"
#include "Version.h"

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace Brisko {

namespace {

/// Text that is not given a size of its own: the size the window layouts are drawn for.
constexpr int TextPixelSize = 14;

/// A thread that the system started runs at once; this leaves a machine under any load its time.
constexpr std::chrono::seconds ThreadStartDeadline(20);

// The window's paints wait for the pool's threads, and its first label for the thread that reaches
// the session bus: for good, where the system refused one. The program ends here instead, at once,
// since a normal end would wait for them as well.
void EndUnlessThreadsStarted()
{
    if (ApplicationPoolThreadsStarted(ThreadStartDeadline) && WarmUpReachedTheBus(ThreadStartDeadline))
        return;
    std::fputs("Brisko cannot start: the system refused it a thread that its window needs (too little memory, "
               "or a process limit reached), or the session bus does not answer.\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

}

int Program::Main(int argc, char** argv)
{
    // First, so that no signal ends the process at once while it starts.
    Platform::PrepareProcessSignals();
    EndOnUncaughtOutOfMemory();
    const Platform::MemoryLimits memory = Platform::ReadMemoryLimits();
    // Nothing is written when the program cannot start.
    if (!RoomToStart(memory))
        return EXIT_FAILURE;
    // Both before any thread starts.
    Platform::ShareOneHeapUnderAddressSpaceLimit(memory);
    Platform::PassOverSilentSessionBus();
    const auto app = BuildAvaloniaApp(argc, argv);
    EndUnlessThreadsStarted();
    app->OnFrameworkInitializationCompleted(memory);
    // Quits, with 0, when the last window has closed.
    return App::exec();
}

std::unique_ptr<App> Program::BuildAvaloniaApp(int argc, char** argv)
{
    // Qt's own diagnostics from warnings up; debug and info stay silent.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    // The menu is the first row of the window's own layout, also on desktops that would take it
    // into a global menu bar; asking the desktop for one costs a session-bus round trip besides.
    App::setAttribute(Qt::AA_DontUseNativeMenuBar);
    static char defaultName[] = "Brisko";
    auto app = std::make_unique<App>(argc > 0 && argv[0] ? argv[0] : defaultName);
    // Not earlier: the application's constructor sets the C locale, which no other thread may use
    // meanwhile.
    StartWarmUp();
    App::setApplicationVersion(QString::fromLatin1(ProductVersion));
    // Qt takes the palette from the platform theme (light or dark) and fills gaps from Fusion's.
    App::setStyle(new UIs::FusionStyle);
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
    font.setPixelSize(TextPixelSize);
    App::setFont(font);
}

}
