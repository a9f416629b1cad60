#include "AddressSpaceLimit.h"
#include "Block.h"
#include "FileSizeLimit.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <memory>

using namespace Brisko;
using namespace Brisko::UIs;
using namespace Brisko::UIs::Testing;

namespace {

// --- Errors the player is told about --------------------------------------------------------

TEST(MainWindowErrors, ALogThatCannotBeCreatedIsReportedAndTheGamePlaysWithoutIt)
{
    Sandbox sandbox(Settings(0));
    // A file where the log directory should be.
    Sandbox::WriteFile(QStringLiteral("save"), "in the way");
    Window window;
    ASSERT_TRUE(WaitFor([&] { return window.Box() != nullptr; }));
    QMessageBox& box = *window.Box();
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_TRUE(box.text().contains(QStringLiteral("save"))) << box.text().toStdString();
    box.close();

    EXPECT_EQ(window.Board().contentsRect().size(), QSize(9 * 28, 9 * 28));
    window.Click(window.SafeNumber(), L);
    EXPECT_TRUE(window.Cell(window.SafeNumber()).IsFlipped());
    EXPECT_EQ(window.Face(), Smile);
    EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("save")), QByteArray("in the way"));
}

// A save directory that could not be made opened the same warning before every new game.
TEST(MainWindowErrors, ALastingLogFaultIsToldOnceAndAgainOnlyAfterALogWasWritten)
{
    Sandbox sandbox(Settings(0));
    const auto blockLogs = [] { Sandbox::WriteFile(QStringLiteral("save"), "in the way"); };
    blockLogs();
    Window window;
    const auto told = [&window] {
        QCoreApplication::processEvents();
        QMessageBox* box = window.Box();
        if (box)
            box->close();
        return box != nullptr;
    };
    EXPECT_TRUE(told());
    window.Get().CreateNewGame();
    EXPECT_FALSE(told());

    QFile::remove(QStringLiteral("save"));
    window.Get().CreateNewGame();
    EXPECT_FALSE(told());
    EXPECT_EQ(Sandbox::Logs().size(), 1);
    QDir(QStringLiteral("save")).removeRecursively();
    blockLogs();
    window.Get().CreateNewGame();
    EXPECT_TRUE(told());
}

TEST(MainWindowErrors, ALogThatFailsInAMoveIsReportedOnceAndTheGameGoesOn)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int first = window.SafeNumber();
    const int second = window.Find([first](const Block& cell) { return cell.Value >= 0 && cell.Index != first; });
    {
        const FileSizeLimit limit(Sandbox::Log().size());
        window.Click(first, R);
        ASSERT_TRUE(WaitFor([&] { return window.Box() != nullptr; }));
        EXPECT_TRUE(window.Box()->text().contains(QStringLiteral("save/Brisko_"))) << window.Box()->text().toStdString();
        window.Box()->close();
        window.Click(second, R);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.Box(), nullptr);
    }
    EXPECT_EQ(window.Cell(first).IsFlagged(), std::optional<bool>(true));
    EXPECT_EQ(window.Cell(second).IsFlagged(), std::optional<bool>(true));
    EXPECT_EQ(window.Face(), Smile);
}

TEST(MainWindowErrors, ABoardTooLargeForTheGameTheWindowOrTheMemoryIsReportedAndTheDefaultBoardIsPlayed)
{
    // 160 MiB leaves room for the program with the fallback board, not with 300 x 300 cells.
    constexpr std::uint64_t Small = 160ull << 20;
    constexpr auto None = Platform::MemoryLimits::None;
    struct {
        std::uint32_t Width;
        std::uint32_t Height;
        Platform::MemoryLimits Memory;
        const char* Reason;
    } const cases[] = {
        {100000, 100000, PlayerMachine, "more than the 16777216 cells a game can hold"},
        {5000, 5000, {None, None, None}, "more than the 16777216 cells a game can hold"},
        {599187, 3, PlayerMachine, "more than the 599186 columns a window can lay out"},
        {3, 599187, PlayerMachine, "more than the 599186 rows a window can lay out"},
        {300, 300, {Small, None, None}, "more than the 0 GiB that is half of this machine's 0.2 GiB of memory"},
        {300, 300, {8 * GiB, Small, None}, "more than the 0 GiB that the address-space limit of 0.2 GiB set for this program leaves it"},
        {300, 300, {8 * GiB, 4 * GiB, Small}, "more than the 0 GiB that is half of the memory limit of 0.2 GiB set for this program's control group"},
    };
    for (const auto& test : cases) {
        const QString size = QStringLiteral("%1 × %2").arg(test.Width).arg(test.Height);
        SCOPED_TRACE(size.toStdString());
        const QByteArray settings = Settings(3, test.Width, test.Height, 10);
        Sandbox sandbox(settings);
        Window window(test.Memory);
        ASSERT_TRUE(WaitFor([&] { return window.Box() != nullptr; }));
        const QString text = window.Box()->text();
        EXPECT_TRUE(text.contains(size)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(test.Reason))) << text.toStdString();
        window.Box()->close();
        EXPECT_EQ(window.Board().contentsRect().size(), QSize(9 * 28, 9 * 28));
        EXPECT_EQ(Moves(Sandbox::Log()).size(), 0u);
        window.Get().close();
        // The hand-edited settings stay as they were.
        EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")), settings);
    }
}

// Boards far wider or taller than any window are played: the board scrolls.
TEST(MainWindowErrors, ALongNarrowBoardIsPlayed)
{
    Sandbox sandbox(Settings(3, 2000, 3, 10, false));
    Window window;
    EXPECT_EQ(window.Board().contentsRect().size(), QSize(2000 * 28, 3 * 28));
    EXPECT_EQ(window.Box(), nullptr);
}

/// Caps the address space of this process at its present size and some room, so that a board
/// that needs more fails to allocate.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t room)
    {
        getrlimit(RLIMIT_AS, &_previous);
        QFile statm(QStringLiteral("/proc/self/statm"));
        EXPECT_TRUE(statm.open(QIODevice::ReadOnly));
        const rlim_t pages = statm.readAll().split(' ').first().toULongLong();
        rlimit limit = _previous;
        limit.rlim_cur = pages * rlim_t(getpagesize()) + room;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &_previous); }

private:
    rlimit _previous{};
};

TEST(MainWindowErrors, ABoardTooLargeForTheMemoryIsReportedAndTheDefaultBoardIsPlayed)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    Sandbox sandbox(Settings(3, 1100, 1100, 10, false));
    std::unique_ptr<Window> window;
    {
        const AddressSpaceLimit limit(rlim_t(96) << 20);
        window = std::make_unique<Window>();
    }
    ASSERT_TRUE(WaitFor([&] { return window->Box() != nullptr; }));
    EXPECT_TRUE(window->Box()->text().contains(QStringLiteral("not enough memory"))) << window->Box()->text().toStdString();
    EXPECT_EQ(window->Board().contentsRect().size(), QSize(9 * 28, 9 * 28));
}

// A new game built its board beside the previous one, beyond what the memory check had counted; a
// board that fits alone but not twice is now built once the previous one is gone.
TEST(MainWindowErrors, ANewGameLetsGoOfThePreviousBoardWhenTwoWouldNotFit)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    // Half of 1 GiB holds the program with one board of 1100 x 1100 cells, not with two.
    Sandbox sandbox(Settings(3, 1100, 1100, 10, true));
    auto window = std::make_unique<Window>(Platform::MemoryLimits{1ull << 30});
    window->Click(window->SafeNumber(), R);
    const QPointer<Block> previous = &window->Cell(0);
    {
        // Room for a new board where the previous one was, not for a second board of about 280 MiB.
        const AddressSpaceLimit limit(rlim_t(150) << 20);
        window->Get().CreateNewGame();
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(window->Box(), nullptr) << window->Box()->text().toStdString();
    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(window->Board().contentsRect().size(), QSize(1100 * 28, 1100 * 28));
    // The previous game's log ends as at any new game, and the board let go of in between has none.
    const QStringList logs = Sandbox::Logs();
    ASSERT_EQ(logs.size(), 2);
    EXPECT_TRUE(Sandbox::ReadFile(QStringLiteral("save/") + logs.first()).endsWith("ABORT\tCreate new game."));
}

}
