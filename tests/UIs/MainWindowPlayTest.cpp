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

// A layout adds up no size beyond 524287 pixels: a window sized around such a board lay far off its
// screen, without scroll bars.
TEST(MainWindowScrolling, ABoardLongerThanALayoutCanSizeScrollsInAWindowWithinTheScreen)
{
    struct {
        int Width;
        int Height;
    } const cases[] = {{3, 20000}, {100000, 3}, {2, 599186}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Width << " x " << test.Height);
        Sandbox sandbox(Settings(3, test.Width, test.Height, 1, false));
        Window window;
        QWidget& main = window.Get();
        ExpectWithinAndCentredOn(main, *main.screen());
        EXPECT_EQ(window.Box(), nullptr);
        EXPECT_EQ(window.Board().contentsRect().size(), QSize(test.Width, test.Height) * BoardView::CellStep);
        const bool across = test.Width > test.Height;
        EXPECT_EQ(BoardRoom(window).horizontalScrollBar()->isVisible(), across);
        EXPECT_EQ(BoardRoom(window).verticalScrollBar()->isVisible(), !across);
        // The face lies in the window, and the window, frame included, as long as the screen's room.
        QPushButton& face = *main.findChild<QPushButton*>(QStringLiteral("reset"));
        EXPECT_TRUE(main.rect().contains(QRect(face.mapTo(&main, QPoint()), face.size())));
        const QSize outer = main.frameGeometry().size();
        const QSize available = main.screen()->availableGeometry().size();
        EXPECT_EQ(across ? outer.width() : outer.height(), across ? available.width() : available.height());

        ScrollToTheEnd(window);
        QWidget& viewport = *BoardRoom(window).viewport();
        const int last = test.Width * test.Height - 1;
        const QRect lastButton(window.Board().mapTo(&viewport, window.Board().CellRect(last).topLeft()), QSize(30, 30));
        EXPECT_EQ(lastButton.bottomRight(), viewport.rect().bottomRight());
    }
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
