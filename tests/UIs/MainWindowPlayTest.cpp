#include "Block.h"
#include "BoardScroller.h"
#include "BoardView.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Brisko;
using namespace Brisko::UIs;
using namespace Brisko::UIs::Testing;

namespace {

// --- Gestures -------------------------------------------------------------------------------

/// One step of a gesture: a button goes down (+) or up (-), or the pointer moves, on cell A or B.
struct Step {
    QEvent::Type Type;
    Qt::MouseButton Button;
    char Cell;
};

struct GestureCase {
    const char* Name;
    std::vector<Step> Steps;
    /// The moves the game log must show, on cell A or B.
    std::vector<std::pair<const char*, char>> Moves;
};

TEST(MainWindowGestures, EachGestureMakesExactlyTheMovesOfItsTable)
{
    const std::vector<GestureCase> cases = {
        {"left click", {{Down, L, 'A'}, {Up, L, 'A'}}, {{"FLIP", 'A'}}},
        {"right click", {{Down, R, 'A'}, {Up, R, 'A'}}, {{"SWITCHFLAG", 'A'}}},
        {"middle click", {{Down, M, 'A'}, {Up, M, 'A'}}, {{"SWEEP", 'A'}}},
        {"left, right, left up, right up", {{Down, L, 'A'}, {Down, R, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}}, {{"SWEEP", 'A'}}},
        {"left, right, right up, left up", {{Down, L, 'A'}, {Down, R, 'A'}, {Up, R, 'A'}, {Up, L, 'A'}}, {{"SWEEP", 'A'}}},
        {"right, left, left up, right up", {{Down, R, 'A'}, {Down, L, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}}, {{"SWEEP", 'A'}}},
        {"right, left, right up, left up", {{Down, R, 'A'}, {Down, L, 'A'}, {Up, R, 'A'}, {Up, L, 'A'}}, {{"SWEEP", 'A'}}},
        {"chord, then a left click without a move only re-arms",
         {{Down, L, 'A'}, {Down, R, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}, {Down, L, 'A'}, {Up, L, 'A'}},
         {{"SWEEP", 'A'}}},
        {"chord, then a right click without a move only re-arms",
         {{Down, L, 'A'}, {Down, R, 'A'}, {Up, R, 'A'}, {Up, L, 'A'}, {Down, R, 'B'}, {Up, R, 'B'}},
         {{"SWEEP", 'A'}}},
        {"chord, a move, then a left click uncovers",
         {{Down, L, 'A'}, {Down, R, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}, {Over, Qt::NoButton, 'B'}, {Down, L, 'A'}, {Up, L, 'A'}},
         {{"SWEEP", 'A'}, {"FLIP", 'A'}}},
        {"left press dragged off to another cell", {{Down, L, 'A'}, {Over, L, 'B'}, {Up, L, 'B'}}, {{"FLIP", 'A'}}},
        {"right press dragged off to another cell", {{Down, R, 'A'}, {Over, R, 'B'}, {Up, R, 'B'}}, {{"SWITCHFLAG", 'A'}}},
        {"an extra button", {{Down, Qt::BackButton, 'A'}, {Up, Qt::BackButton, 'A'}}, {}},
        {"middle held while left clicks", {{Down, M, 'A'}, {Down, L, 'A'}, {Up, L, 'A'}, {Up, M, 'A'}}, {{"SWEEP", 'A'}}},
    };
    for (const GestureCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Sandbox sandbox(Settings(3, 9, 9, 10));
        Window window;
        const int a = window.SafeNumber();
        const int b = a == 0 ? 1 : 0;
        Qt::MouseButtons held;
        for (const Step& step : test.Steps) {
            if (step.Type == Down)
                held |= step.Button;
            else if (step.Type == Up)
                held &= ~Qt::MouseButtons(step.Button);
            window.Mouse(step.Type, step.Cell == 'A' ? a : b, step.Button, step.Type == Over ? step.Button | held : held);
        }
        std::vector<LoggedMove> expected;
        for (const auto& [tag, cell] : test.Moves)
            expected.emplace_back(tag, cell == 'A' ? a : b);
        EXPECT_EQ(Moves(Sandbox::Log()), expected);
        EXPECT_EQ(window.Face(), Smile);
    }
}

// Qt hands a gesture to the widget where its press began, so one begun on the status row never
// reaches the board, wherever it ends. Real input through the window, as the platform delivers it.
TEST(MainWindowGestures, AGestureBegunOnTheStatusRowMakesNoMoveWhereverItEnds)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int a = window.SafeNumber();
    QWindow& handle = *window.Get().windowHandle();
    const auto inWindow = [&](const QWidget& widget, QPoint point) { return widget.mapTo(&window.Get(), point); };
    const QWidget& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    const QWidget& row = *face.parentWidget();
    const QPoint starts[] = { inWindow(row, QPoint(4, row.height() / 2)), inWindow(face, face.rect().center()) };
    const QPoint cell = inWindow(window.Board(), window.Centre(a));

    for (const QPoint start : starts)
        for (const Qt::MouseButton button : { L, R, M }) {
            QTest::mousePress(&handle, button, Qt::NoModifier, start);
            QTest::mouseMove(&handle, cell);
            QTest::mouseRelease(&handle, button, Qt::NoModifier, cell);
        }
    EXPECT_TRUE(Moves(Sandbox::Log()).empty());
    EXPECT_EQ(window.Face(), Smile);

    // The same input begun on the cell is a move: the events above did reach the window.
    QTest::mouseClick(&handle, L, Qt::NoModifier, cell);
    EXPECT_EQ(Moves(Sandbox::Log()), (std::vector<LoggedMove> { { "FLIP", a } }));
}

TEST(MainWindowGestures, ABoardRightClickedAfterSeveralNewGamesMarksOnce)
{
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    for (int game = 0; game < 3; ++game)
        window.Choose(QStringLiteral("&New Game"));
    window.Click(0, R);
    EXPECT_EQ(window.Cell(0).IsFlagged(), std::optional<bool>(true));
}

// --- Faces ----------------------------------------------------------------------------------

TEST(MainWindowFaces, APressThatQualifiesShowsTenseUntilItsRelease)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int number = window.SafeNumber();
    struct {
        const char* Name;
        Qt::MouseButton Button;
        bool OnUncovered;
        QString Pressed;
    } const cases[] = {
        {"left on a covered cell", L, false, Tense},
        {"right on a covered cell", R, false, Smile},
        {"middle on a covered cell", M, false, Tense},
        {"extra on a covered cell", Qt::BackButton, false, Smile},
        {"left on an uncovered cell", L, true, Smile},
        {"middle on an uncovered cell", M, true, Tense},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const int cell = test.OnUncovered ? number : window.Find([](const Block& c) { return !c.IsFlipped() && c.Value > 0; });
        if (test.OnUncovered && !window.Cell(cell).IsFlipped())
            window.Click(cell, L);
        window.Mouse(Down, cell, test.Button, test.Button);
        EXPECT_EQ(window.Face(), test.Pressed);
        window.Mouse(Up, cell, test.Button, Qt::NoButton);
        EXPECT_EQ(window.Face(), Smile);
        // A flag set here goes again (through the question mark) before the next case.
        if (window.Cell(cell).IsFlagged() == std::optional<bool>(true)) {
            window.Click(cell, R);
            window.Click(cell, R);
        }
    }
}

TEST(MainWindowFaces, AWinShowsCoolAndEndsAllMoves)
{
    Sandbox sandbox(Settings(3, 5, 5, 3));
    Window window;
    for (int index = 0; index < window.CellCount(); ++index)
        if (window.Cell(index).Value >= 0 && !window.Cell(index).IsFlipped())
            window.Click(index, L);
    EXPECT_EQ(window.Face(), Cool);
    const QByteArray finished = Sandbox::Log();
    const int mine = window.Mine();
    window.Mouse(Down, mine, L, L);
    EXPECT_EQ(window.Face(), Cool);
    window.Mouse(Up, mine, L, Qt::NoButton);
    // The win flagged every mine; a right click would turn this flag into a question mark.
    window.Click(mine, R);
    EXPECT_EQ(window.Face(), Cool);
    EXPECT_EQ(window.Cell(mine).IsFlagged(), std::optional<bool>(true));
    EXPECT_EQ(Sandbox::Log(), finished);
}

TEST(MainWindowFaces, ALossShowsDizzyAndEndsAllMoves)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int covered = window.SafeNumber();
    window.Mouse(Down, window.Mine(), L, L);
    EXPECT_EQ(window.Face(), Tense);
    window.Mouse(Up, window.Mine(), L, Qt::NoButton);
    EXPECT_EQ(window.Face(), Dizzy);
    const QByteArray finished = Sandbox::Log();
    window.Mouse(Down, covered, L, L);
    EXPECT_EQ(window.Face(), Dizzy);
    window.Mouse(Up, covered, L, Qt::NoButton);
    window.Click(covered, R);
    EXPECT_EQ(window.Face(), Dizzy);
    EXPECT_FALSE(window.Cell(covered).IsFlipped());
    EXPECT_EQ(window.Cell(covered).IsFlagged(), std::optional<bool>(false));
    EXPECT_EQ(Sandbox::Log(), finished);
}

// --- A board larger than the screen ---------------------------------------------------------

BoardScroller& BoardRoom(Window& window)
{
    return *window.Get().findChild<BoardScroller*>();
}

QScreen& ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return *screen;
    ADD_FAILURE() << "no screen " << name.toStdString();
    return *QGuiApplication::primaryScreen();
}

void ScrollToTheEnd(Window& window)
{
    for (QScrollBar* bar : {BoardRoom(window).horizontalScrollBar(), BoardRoom(window).verticalScrollBar()})
        bar->setValue(bar->maximum());
}

/// Whether the window, frame included, lies within its screen's available area and in its middle.
void ExpectWithinAndCentredOn(QWidget& window, const QScreen& screen)
{
    const QRect available = screen.availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_TRUE(available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_LE((outer.center() - available.center()).manhattanLength(), 2);
}

TEST(MainWindowScrolling, ABoardLargerThanTheScreenScrollsInAWindowWithinIt)
{
    Sandbox sandbox(Settings(3, 100, 100, 10, false));
    Window window;
    QWidget& main = window.Get();
    ExpectWithinAndCentredOn(main, *main.screen());
    EXPECT_EQ(main.frameGeometry().height(), main.screen()->availableGeometry().height());
    EXPECT_EQ(main.minimumSize(), main.maximumSize());

    QPushButton& face = *main.findChild<QPushButton*>(QStringLiteral("reset"));
    const QPoint faceAt = face.mapTo(&main, QPoint());
    ScrollToTheEnd(window);
    // The status row stays put, and the last cell's button lies whole in view, against the corner.
    EXPECT_EQ(face.mapTo(&main, QPoint()), faceAt);
    QWidget& viewport = *BoardRoom(window).viewport();
    const QRect last(window.Board().mapTo(&viewport, window.Board().CellRect(9999).topLeft()), QSize(30, 30));
    EXPECT_EQ(last.bottomRight(), viewport.rect().bottomRight());
}

TEST(MainWindowScrolling, GesturesOnAScrolledBoardReachTheCellUnderThePointer)
{
    Sandbox sandbox(Settings(3, 100, 100, 10));
    Window window;
    ScrollToTheEnd(window);
    // Scrolled to its end, the board's last cell lies against the bottom-right corner of the view.
    QWidget& viewport = *BoardRoom(window).viewport();
    const auto at = [&](int up) {
        const QPoint corner = viewport.rect().bottomRight() - QPoint(BoardView::Overhang, BoardView::Overhang);
        return viewport.mapTo(&window.Get(), corner - QPoint(BoardView::CellStep / 2, BoardView::CellStep / 2 + up * BoardView::CellStep));
    };
    QWindow& handle = *window.Get().windowHandle();
    QTest::mouseClick(&handle, Qt::RightButton, {}, at(0));
    // A left press dragged off its cell acts on the cell where it began.
    QTest::mousePress(&handle, Qt::LeftButton, {}, at(1));
    QTest::mouseMove(&handle, at(3));
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, at(3));
    EXPECT_EQ(Moves(Sandbox::Log()), (std::vector<LoggedMove>{{"SWITCHFLAG", 9999}, {"FLIP", 9899}}));
}

TEST(MainWindowScrolling, EveryNewGameSizesTheWindowForItsScreenAgain)
{
    Sandbox sandbox(Settings(2, 10, 10, 25, false));
    Window window;
    QWidget& main = window.Get();
    const QSize hard = main.size();
    ASSERT_FALSE(BoardRoom(window).horizontalScrollBar()->isVisible());

    QScreen& small = ScreenNamed(QStringLiteral("Small"));
    main.setScreen(&small);
    window.Choose(QStringLiteral("&New Game"));
    EXPECT_EQ(main.screen(), &small);
    ExpectWithinAndCentredOn(main, small);
    // A shown window takes its new size from the event loop.
    EXPECT_TRUE(WaitFor([&] { return BoardRoom(window).horizontalScrollBar()->isVisible(); }));
    EXPECT_TRUE(BoardRoom(window).verticalScrollBar()->isVisible());

    main.setScreen(&ScreenNamed(QStringLiteral("Main")));
    window.Choose(QStringLiteral("&New Game"));
    EXPECT_TRUE(WaitFor([&] { return !BoardRoom(window).horizontalScrollBar()->isVisible(); }));
    EXPECT_EQ(main.size(), hard);
}

}
