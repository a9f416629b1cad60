/*
 * Tests of the main window's layout, menu, resizing, new-game prompt, log switch, closing and
 * dialogs, each driven through the fixture's Window. Every test first builds a Sandbox, with or
 * without Settings bytes, and only then a Window, so the window starts from those settings.
 * Sandbox's Log, Logs and ReadFile then read back the log and settings files the window wrote.
 * Resizes, header rewrites and dialog deletions land through the event loop, so those checks poll
 * with WaitFor rather than reading the state at once.
 */
#include "AboutWindow.h"
#include "Block.h"
#include "BoardView.h"
#include "DifficultyWindow.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Brisko;
using namespace Brisko::UIs;
using namespace Brisko::UIs::Testing;

namespace {

// --- Layout ---------------------------------------------------------------------------------

TEST(MainWindowLayout, TheBoardHasOneSlotPerCellAndTheWindowFitsIt)
{
    // Each case pairs Settings bytes with the board size the window must show, in cells.
    // Settings(3, 1, 4, 1) expects a board 2 cells wide, and difficulty 7 takes its stored 14 x 5
    // size as a custom board does.
    struct {
        QByteArray Settings;
        int Width;
        int Height;
    } const cases[] = {
        {Settings(0), 9, 9},
        {Settings(1), 16, 16},
        {Settings(2), 30, 16},
        {Settings(3, 3, 3, 1), 3, 3},
        {Settings(3, 1, 4, 1), 2, 4},
        {Settings(7, 14, 5, 1), 14, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Settings.toStdString());
        Sandbox sandbox(test.Settings);
        Window window;
        BoardView& board = window.Board();
        // Each cell takes 28 px, so Hard's 30 x 16 board must be 840 x 448 px of content.
        EXPECT_EQ(board.contentsRect().size(), QSize(28 * test.Width, 28 * test.Height));
        // The last cell of each row is the row's own; nothing wraps.
        EXPECT_EQ(board.BlockAt(Window::Centre(test.Width - 1, test.Width))->Index, test.Width - 1);
        // Index Width is the first cell of the second row: on a 9-wide board, index 8 must be the
        // first row's end and index 9 must lie just below cell 0.
        EXPECT_EQ(board.BlockAt(Window::Centre(test.Width, test.Width))->Index, test.Width);

        QWidget& row = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->parentWidget();
        // Both areas are mapped into window coordinates, the row's without its layout margins, so
        // the checks below compare content edges rather than widget frames.
        const QRect boardArea(board.mapTo(&window.Get(), board.contentsRect().topLeft()), board.contentsRect().size());
        const QRect rowContent = row.rect().marginsRemoved(row.layout()->contentsMargins());
        const QRect rowArea(row.mapTo(&window.Get(), rowContent.topLeft()), rowContent.size());
        // A difference in odd widths cannot be split evenly, so the centres may differ by one
        // pixel.
        EXPECT_LE(std::abs(boardArea.center().x() - rowArea.center().x()), 1);
        // 8 px of margin on each side: the 9 x 9 board gives 252 + 16 = 268 px.
        EXPECT_EQ(window.Get().width(), std::max(boardArea.width(), rowArea.width()) + 16);
        // QRect::bottom is top + height - 1, hence the extra 1 when measuring the 8 px gap between
        // row and board.
        EXPECT_EQ(boardArea.top() - rowArea.bottom() - 1, 8);
        EXPECT_EQ(window.Get().height() - boardArea.bottom() - 1, 8);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        EXPECT_EQ(window.Get().minimumSize(), window.Get().maximumSize());
        // Centred on the screen, up to the frame that the window gets only once it shows.
        const QPoint offCentre = window.Get().geometry().center() - window.Get().screen()->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 8);
    }
}

TEST(MainWindowLayout, TheMenuHoldsTheCommandsInOrder)
{
    Sandbox sandbox(Settings(2));
    Window window;
    QStringList items;
    for (QAction* menu : window.Get().menuBar()->actions()) {
        items << menu->text();
        for (QAction* item : menu->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    // Separators are written as "-". The difficulty entry names the stored level, Hard for
    // Settings(2).
    EXPECT_EQ(items, QStringList({"&Game", "&New Game", "-", "&Exit", "&Option", "&Difficulty (Hard) ...", "&Log", "-", "&About ..."}));
    // The log entry shows its state through data() and its icon, not a check box.
    EXPECT_FALSE(window.Action(QStringLiteral("log")).isCheckable());
}

// A window that grows past its screen's edge is moved back onto it, no further than it must.
TEST(MainWindowLayout, ANewGameOfAnotherSizeResizesTheWindowAndKeepsItOnItsScreen)
{
    // Start is the frame's top-left corner. AgainstRight and AgainstBottom say whether the grown
    // Hard window is expected to be pushed back to that edge of the available area.
    struct {
        QPoint Start;
        bool AgainstRight;
        bool AgainstBottom;
    } const cases[] = {
        {{100, 100}, false, false},
        {{1500, 100}, true, false},
        {{100, 600}, false, true},
        {{1500, 600}, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Start.x() << "," << test.Start.y());
        Sandbox sandbox(Settings(0));
        Window window;
        QWidget& main = window.Get();
        const QSize easy = main.size();
        main.move(test.Start);
        // A move lands only once the window system has applied it, so the frame position is
        // polled.
        ASSERT_TRUE(WaitFor([&] { return main.frameGeometry().topLeft() == test.Start; }));
        // Hard is picked in the dialog, but the board only changes with the next new game.
        window.Action(QStringLiteral("difficulty")).trigger();
        auto* dialog = main.findChild<DifficultyWindow*>();
        ASSERT_NE(dialog, nullptr);
        for (QRadioButton* choice : dialog->findChildren<QRadioButton*>())
            if (choice->text() == QStringLiteral("Hard"))
                choice->click();
        dialog->close();
        window.Choose(QStringLiteral("&New Game"));
        // 30 Hard columns times 28 px plus 16 px of margin is 856 px.
        EXPECT_TRUE(WaitFor([&] { return main.width() == 30 * 28 + 16; }));
        EXPECT_GT(main.height(), easy.height());

        const QRect available = main.screen()->availableGeometry();
        const QRect outer = main.frameGeometry();
        EXPECT_TRUE(available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        // Where no edge is crossed, the left side stays at the start: the window is moved no
        // further than it must be.
        EXPECT_EQ(test.AgainstRight ? outer.right() : outer.left(), test.AgainstRight ? available.right() : test.Start.x());
        EXPECT_EQ(test.AgainstBottom ? outer.bottom() : outer.top(), test.AgainstBottom ? available.bottom() : test.Start.y());
    }
}

// --- Commands -------------------------------------------------------------------------------

TEST(MainWindowCommands, NewGameAsksOnlyDuringAGameAndOnlyNoKeepsIt)
{
    // Closed means the box is shut without pressing a button.
    enum class Answer { NotAsked, Yes, No, Closed };
    const std::pair<const char*, Answer> cases[] = {
        {"before any move", Answer::NotAsked},
        {"answered Yes", Answer::Yes},
        {"answered No", Answer::No},
        {"closed without an answer", Answer::Closed},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        Sandbox sandbox(Settings(0));
        Window window;
        const int number = window.SafeNumber();
        // Flipping a safe cell starts a game. NotAsked makes no move, so no question may appear.
        if (answer != Answer::NotAsked)
            window.Click(number, L);
        // The box stands in the middle of the screen, not over the window.
        window.Get().move(window.Get().pos() + QPoint(200, 100));
        window.Choose(QStringLiteral("&New Game"));
        QMessageBox* box = window.Box();
        // The box exists exactly when a game was under way.
        ASSERT_EQ(box != nullptr, answer != Answer::NotAsked);
        if (box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Brisko"));
            EXPECT_EQ(box->text(), QStringLiteral("Abandon current game?"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->windowModality(), Qt::WindowModal);
            const QPoint offCentre = box->geometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 8);
            if (answer == Answer::Yes)
                box->button(QMessageBox::Yes)->click();
            else if (answer == Answer::No)
                box->button(QMessageBox::No)->click();
            else
                box->close();
        }
        // Only No keeps the flipped cell; closing the box abandons the game just as Yes does.
        const bool kept = answer == Answer::No;
        EXPECT_EQ(window.Cell(number).IsFlipped(), kept);
        // A new game ends the old log: deleted while untouched, else closed with its abort line.
        const QStringList logs = Sandbox::Logs();
        // An abandoned game leaves its own log plus the new game's. The first entry is read as the
        // old one and must end with the abort line.
        if (answer == Answer::Yes || answer == Answer::Closed) {
            ASSERT_EQ(logs.size(), 2);
            EXPECT_TRUE(Sandbox::ReadFile(QStringLiteral("save/") + logs.first()).endsWith("ABORT\tCreate new game."));
        } else {
            EXPECT_EQ(logs.size(), 1);
        }
    }
}

TEST(MainWindowCommands, TheFaceButtonStartsANewGameLikeTheMenu)
{
    // Logging is off here, so the check concerns only the flag on cell 0.
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    window.Click(0, R);
    window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->click();
    EXPECT_EQ(window.Cell(0).IsFlagged(), std::optional<bool>(false));
}

/// The log switch's mark is a drawn glyph: the check mark has ink, the ideographic space has none.
bool MarkHasInk(QAction& log)
{
    // Any pixel that is not fully transparent in a 16 px rendering counts as ink.
    const QImage mark = log.icon().pixmap(16).toImage();
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(mark.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST(MainWindowCommands, TheLogSwitchActsFromTheNextGameAndIsSaved)
{
    // Both starting states run, so the switch is seen to turn on as well as off.
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start ? "logging on at start" : "logging off at start");
        Sandbox sandbox(Settings(0, 10, 10, 25, start));
        Window window;
        QAction& log = window.Action(QStringLiteral("log"));
        // The switch keeps its state as a bool in data().
        EXPECT_EQ(log.data().toBool(), start);
        EXPECT_EQ(MarkHasInk(log), start);

        log.trigger();
        EXPECT_EQ(log.data().toBool(), !start);
        EXPECT_EQ(MarkHasInk(log), !start);
        // The running game keeps its log, or its lack of one.
        window.Click(window.SafeNumber(), R);
        // The flag is placed after toggling, yet the log count still follows the setting the game
        // began with.
        EXPECT_EQ(Sandbox::Logs().size(), start ? 1 : 0);
        window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->click();
        // One log in both runs: only the game played with logging on leaves a file.
        EXPECT_EQ(Sandbox::Logs().size(), 1);
        window.Get().close();
        // Closing writes the settings with LogEnabled flipped.
        EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")), Settings(0, 10, 10, 25, !start));
    }
}

TEST(MainWindowCommands, ClosingSavesTheSettingsAndEndsTheGameOnce)
{
    // The three ends are the Exit command, closing the window, and destroying it without a close.
    for (const std::string way : {"Exit", "close box", "destruction"}) {
        SCOPED_TRACE(way);
        Sandbox sandbox;
        auto window = std::make_unique<Window>();
        window->Click(window->SafeNumber(), R);
        if (way == "Exit")
            window->Choose(QStringLiteral("&Exit"));
        else if (way == "close box")
            window->Get().close();
        if (way != "destruction") {
            EXPECT_FALSE(window->Get().isVisible());
            // A second close and the window's end change nothing more.
            QFile::remove(QStringLiteral("Brisko.bcfg"));
            window->Get().close();
            window.reset();
            EXPECT_FALSE(QFile::exists(QStringLiteral("Brisko.bcfg")));
        } else {
            window.reset();
            EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")), Settings(0));
        }
        const QByteArray log = Sandbox::Log();
        EXPECT_TRUE(log.endsWith("ABORT\tWindow closed."));
        // The game's abort line must be written once, however many close paths run.
        EXPECT_EQ(log.count("ABORT"), 1);
    }
}

TEST(MainWindowCommands, TheDefaultSettingsAreWrittenWhenTheFileWasMissing)
{
    Sandbox sandbox;
    Window window;
    window.Get().close();
    // Easy is stored as the difficulty, while the custom size keeps 10 x 10 with 25 mines, unlike
    // Easy's 9 x 9 board.
    EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")),
              QByteArray(R"({"Difficulty":0,"Width":10,"Height":10,"Count":25,"LogEnabled":true})"));
}

// --- The two dialogs ------------------------------------------------------------------------

void CloseDifficultyDialog(Window& window, const QString& choice)
{
    // An empty choice matches no radio button, so the dialog closes with the stored difficulty
    // unchanged. The ASSERT leaves this helper early if no dialog is found.
    auto* dialog = window.Get().findChild<DifficultyWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        if (button->text() == choice)
            button->click();
    dialog->close();
}

TEST(MainWindowDialogs, TheDifficultyHeaderIsRewrittenAfterTheDialogAndTheNextGameFollows)
{
    struct {
        // Stored is the saved difficulty, Choice the radio button to click (empty for none),
        // Header the text expected afterwards, and Board the next game's size in cells. Stored
        // custom sizes are 12 x 5.
        int Stored;
        const char* Choice;
        const char* Header;
        QSize Board;
    } const cases[] = {
        {0, "", "&Difficulty (Easy) ...", {9, 9}},
        {1, "", "&Difficulty (Normal) ...", {16, 16}},
        {2, "", "&Difficulty (Hard) ...", {30, 16}},
        {3, "", "&Difficulty (Custom) ...", {12, 5}},
        {7, "", "&Difficulty (7) ...", {12, 5}},
        {0, "Custom", "&Difficulty (Custom) ...", {12, 5}},
        {7, "Normal", "&Difficulty (Normal) ...", {16, 16}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Header);
        Sandbox sandbox(Settings(test.Stored, 12, 5, 4));
        Window window;
        QAction& header = window.Action(QStringLiteral("difficulty"));
        header.trigger();
        // Overwriting the header makes the wait below prove that it was rewritten after the dialog
        // closed.
        header.setText(QStringLiteral("not yet rewritten"));
        CloseDifficultyDialog(window, QString::fromLatin1(test.Choice));
        EXPECT_TRUE(WaitFor([&] { return header.text() == QString::fromLatin1(test.Header); }))
            << header.text().toStdString();
        window.Choose(QStringLiteral("&New Game"));
        // Scaling the QSize by 28 gives the board's expected pixel size.
        EXPECT_TRUE(WaitFor([&] { return window.Board().contentsRect().size() == test.Board * 28; }));
    }
}

// A quit right after the dialog closes must neither hang nor touch the destroyed window, whether
// the header update is still queued or already waiting for the window's thread.
TEST(MainWindowDialogs, AWindowGoneBeforeTheHeaderUpdateLeavesNoWorkerBehind)
{
    // A pause of 0 ms and one of 50 ms give the two timings named above.
    for (const int pause : {0, 50}) {
        SCOPED_TRACE(pause);
        Sandbox sandbox;
        auto window = std::make_unique<Window>();
        window->Action(QStringLiteral("difficulty")).trigger();
        CloseDifficultyDialog(*window, QStringLiteral("Hard"));
        QThread::msleep(pause);
        window.reset();
        // waitForDone returns false if a pool task is still running after 10 s.
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    }
}

// Owned by the main window, each dialog stays over it, blocks it, has no taskbar entry of its own
// and opens centred on it rather than on the screen.
TEST(MainWindowDialogs, BothDialogsAreOwnedByTheMainWindowAndCentredOnIt)
{
    Sandbox sandbox;
    Window window;
    // Moving the window off the screen's centre makes centring on the window distinguishable from
    // centring on the screen.
    window.Get().move(window.Get().pos() + QPoint(200, 100));
    // Processing events lets the move land before the dialogs are placed.
    QCoreApplication::processEvents();
    for (const char* item : { "&Difficulty (Easy) ...", "&About ..." }) {
        SCOPED_TRACE(item);
        window.Choose(QString::fromLatin1(item));
        // QPointer turns null once the dialog is deleted, which the wait at the end relies on.
        QPointer<QDialog> dialog = window.Get().findChild<QDialog*>();
        ASSERT_FALSE(dialog.isNull());
        // The frame geometry is only reliable once the dialog is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

        EXPECT_EQ(dialog->parentWidget(), &window.Get());
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window.Get().windowHandle());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        const QPoint offCentre = dialog->frameGeometry().center() - window.Get().frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();

        dialog->close();
        // The dialog must be gone before the next pass, or findChild could return it instead of
        // the second dialog.
        EXPECT_TRUE(WaitFor([&] { return dialog.isNull(); }));
    }
}

TEST(MainWindowDialogs, AboutOpensAFreshWindowModalAboutWindowEachTime)
{
    Sandbox sandbox;
    Window window;
    // Two passes, each waiting for the previous window's deletion, show that every use opens a new
    // AboutWindow.
    for (int use = 0; use < 2; ++use) {
        window.Choose(QStringLiteral("&About ..."));
        QPointer<AboutWindow> about = window.Get().findChild<AboutWindow*>();
        ASSERT_FALSE(about.isNull());
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(about->windowModality(), Qt::WindowModal);
        about->close();
        EXPECT_TRUE(WaitFor([&] { return about.isNull(); }));
    }
}

}
