/*
 * Tests BoardScroller, which holds a BoardView and limits its room. First, ScrolledSize is checked
 * as a pure function: it decides how much room a board takes once scroll bars are added. Then a 40
 * x 30 board is shown in a room limited to 300 x 200. Those tests check the scroll range, wheel
 * directions, repaints limited to visible cells, and that the screen matches a fresh full paint
 * after scrolling. They also check that hover follows the pointer after a scroll and that a move
 * that changes many cells is repainted once.
 */
#include "BoardScroller.h"
#include "BoardView.h"
#include "PaintRecorder.h"
#include "MineSweeper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <vector>

using Brisko::Block;
using Brisko::MineSweeper;
using Brisko::UIs::BoardScroller;
using Brisko::UIs::BoardView;
using Brisko::UIs::ScrolledSize;

namespace {

TEST(ScrolledSizeTest, TheWholeBoardWhereItFitsAndScrollBarsWhereItDoesNot)
{
    // The vertical bar's width is 15 and the horizontal bar's height is 12, which is how the
    // cases' rooms are derived.
    const QSize bars(15, 12);
    struct {
        const char* Name;
        QSize Board;
        QSize Limit;
        QSize Room;
    } const cases[] = {
        { "fits", { 254, 254 }, { 1000, 800 }, { 254, 254 } },
        { "fits exactly", { 1000, 800 }, { 1000, 800 }, { 1000, 800 } },
        { "too wide: a bar below", { 2000, 300 }, { 1000, 800 }, { 1000, 312 } },
        { "too tall: a bar beside", { 300, 2000 }, { 1000, 800 }, { 315, 800 } },
        { "too large both ways", { 2000, 2000 }, { 1000, 800 }, { 1000, 800 } },
        { "too wide, and the bar below leaves too little height", { 2000, 795 }, { 1000, 800 }, { 1000, 800 } },
        { "too tall, and the bar beside leaves too little width", { 990, 2000 }, { 1000, 800 }, { 1000, 800 } },
    };
    // Worked cases: a 2000 x 300 board gets width 1000 and height 300 + 12 = 312. A 2000 x 795
    // board would need 807 rows, which exceeds 800, so both bars appear and the room is the whole
    // limit. A 990-wide board needs 990 + 15 = 1005 columns, so the same happens across.
    for (const auto& test : cases)
        EXPECT_EQ(ScrolledSize(test.Board, test.Limit, bars), test.Room) << test.Name;
}

/// A 40 x 30 board in a room of 300 x 200 pixels, shown; its only mine lies in the top-left corner.
class ScrolledBoardTest : public ::testing::Test {
protected:
    static constexpr int Width = 40;
    static constexpr int Height = 30;

    // The map has one mine. The always-zero random function in _game places it in the top-left
    // corner.
    void SetUp() override
    {
        _game.CreateMap(Width, Height, 1, false);
        _view->SetBlocks(_game.Blocks(), Width);
        _room.SetLimit({ 300, 200 });
        // The room's size hint is checked by the first test to be exactly the limit, because the
        // board is larger than the limit in both directions.
        _room.resize(_room.sizeHint());
        _room.show();
        // ASSERT is allowed here because SetUp returns void; a failure skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_room));
        SettlePaints();
    }

    Block& Cell(int x, int y) { return _game.GetBlock(x, y); }
    /// Where the room shows the middle of a cell, in the viewport's coordinates.
    QPoint InViewport(int x, int y)
    {
        // Adds 14 pixels into the cell from its slot's start. mapTo then converts the point into
        // viewport coordinates, which include the current scroll offset.
        const QPoint middle(BoardView::Overhang + x * BoardView::CellStep + 14, BoardView::Overhang + y * BoardView::CellStep + 14);
        return _view->mapTo(_room.viewport(), middle);
    }
    // Reads what was actually put on screen, including any partial repaints. FullPaint renders the
    // room afresh, so comparing the two exposes stale pixels.
    QImage OnScreen() { return _room.screen()->grabWindow(_room.winId()).toImage().convertToFormat(QImage::Format_RGB32); }
    QImage FullPaint() { return _room.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // _game, _view and _room are constructed in declaration order. _room needs *_view, so _view
    // must stay declared before it.
    MineSweeper _game { [](std::uint32_t) { return 0u; }, {} };
    BoardView* _view = new BoardView;
    BoardScroller _room { *_view };
};

TEST_F(ScrolledBoardTest, TheRoomIsLimitedAndScrollsToTheLastRowAndColumn)
{
    // The board needs 40 * 28 + 2 by 30 * 28 + 2 pixels, more than the limit both ways, so both
    // bars appear.
    EXPECT_EQ(_room.size(), QSize(300, 200));
    EXPECT_TRUE(_room.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(_room.verticalScrollBar()->isVisible());
    _room.horizontalScrollBar()->setValue(_room.horizontalScrollBar()->maximum());
    _room.verticalScrollBar()->setValue(_room.verticalScrollBar()->maximum());
    // The last cell's button lies whole in view, against the bottom-right corner.
    const QRect last(_view->mapTo(_room.viewport(), _view->CellRect(Width * Height - 1).topLeft()), QSize(30, 30));
    EXPECT_EQ(last.bottomRight(), _room.viewport()->rect().bottomRight());
}

TEST_F(ScrolledBoardTest, TheWheelScrollsDownAndShiftOrASidewaysWheelScrollsAcross)
{
    struct {
        const char* Name;
        QPoint Delta;
        Qt::KeyboardModifiers Modifiers;
        bool Across;
    } const cases[] = {
        { "wheel", { 0, -120 }, Qt::NoModifier, false },
        { "shift and wheel", { 0, -120 }, Qt::ShiftModifier, true },
        { "sideways wheel", { -120, 0 }, Qt::NoModifier, true },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        _room.horizontalScrollBar()->setValue(0);
        _room.verticalScrollBar()->setValue(0);
        const QPoint at = InViewport(2, 2);
        // A delta of -120 is one wheel notch toward the user, which scrolls down, or across when
        // Shift is held or the delta is sideways. The event is aimed at cell (2, 2).
        QWheelEvent wheel(at, _room.viewport()->mapToGlobal(at), {}, test.Delta, Qt::NoButton, test.Modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(_room.viewport(), &wheel);
        const int across = _room.horizontalScrollBar()->value();
        const int down = _room.verticalScrollBar()->value();
        // A step of the wheel scrolls by lines, not by a page.
        EXPECT_GT(test.Across ? across : down, 0);
        // 150 is less than a page of the room in either direction, so scrolling by a page would
        // fail this check.
        EXPECT_LT(test.Across ? across : down, 150);
        EXPECT_EQ(test.Across ? down : across, 0);
    }
}

TEST_F(ScrolledBoardTest, ACellChangedOutOfViewAsksForNoRepaint)
{
    PaintRecorder paints(*_view);
    // The bottom-right cell is out of view at scroll 0, so flagging it must not make the view
    // paint.
    _game.SwitchFlag(Cell(Width - 1, Height - 1));
    SettlePaints();
    EXPECT_TRUE(paints.Regions.empty());
    _game.SwitchFlag(Cell(2, 2));
    SettlePaints();
    ASSERT_EQ(paints.Regions.size(), 1U);
    // Cell index 2 * 40 + 2 = 82; the painted region is exactly that cell's 30 x 30 rectangle.
    EXPECT_EQ(paints.Regions[0], QRegion(_view->CellRect(2 * Width + 2)));
}

// Cells changed out of view show their new glyphs once they are scrolled in.
TEST_F(ScrolledBoardTest, AfterScrollingTheScreenShowsWhatAFullPaintDraws)
{
    _game.SwitchFlag(Cell(1, 1));
    _game.SwitchFlag(Cell(Width - 2, Height - 2));
    _game.SwitchFlag(Cell(Width - 3, 3));
    SettlePaints();
    // 9999 is clamped by the scroll bars to their maximum, and the last position returns to the
    // origin.
    for (const QPoint scroll : { QPoint(9999, 9999), QPoint(9999, 0), QPoint(123, 77), QPoint(0, 0) }) {
        _room.horizontalScrollBar()->setValue(scroll.x());
        _room.verticalScrollBar()->setValue(scroll.y());
        // Toggling the same cell at each position changes it both while it is in view and while it
        // is out of view.
        _game.SwitchFlag(Cell(Width - 2, Height - 2));
        SettlePaints();
        EXPECT_EQ(OnScreen(), FullPaint()) << scroll.x() << "," << scroll.y();
    }
}

TEST_F(ScrolledBoardTest, TheHoveredCellIsTheOneUnderThePointerAfterAScroll)
{
    const QColor background = _view->palette().color(_view->backgroundRole());
    // Samples 9 pixels below the cell's middle so that no glyph stroke covers the colour.
    const auto middleColour = [this](int x, int y) { return OnScreen().pixelColor(InViewport(x, y) + QPoint(0, 9)); };
    const QPoint pointer = InViewport(3, 2);
    // Moves the real cursor as well as sending a move event. The scroll itself sends no move
    // event, so the hover after it must follow the cursor's position.
    QCursor::setPos(_room.viewport()->mapToGlobal(pointer));
    QTest::mouseMove(_view, _view->mapFrom(_room.viewport(), pointer));
    SettlePaints();
    ASSERT_EQ(middleColour(3, 2), background);

    // Exactly two rows of scrolling, so the unmoved pointer now lies over row 4.
    _room.verticalScrollBar()->setValue(2 * BoardView::CellStep);
    SettlePaints();
    // The pointer stayed where it was, now over the cell two rows further down.
    ASSERT_EQ(InViewport(3, 4), pointer);
    EXPECT_EQ(middleColour(3, 4), background);
    EXPECT_NE(middleColour(3, 2), background);
}

TEST_F(ScrolledBoardTest, AMoveThatChangesManyCellsComesToOneRepaint)
{
    PaintRecorder paints(*_view);
    // Flipping the centre opens every safe cell, because the only mine is in the corner; the
    // result must be a win.
    _game.Flip(Cell(Width / 2, Height / 2), 0);
    ASSERT_EQ(_game.State(), Brisko::MineSweeperState::Win);
    SettlePaints();
    ASSERT_EQ(paints.Regions.size(), 1U);
    // Only the part in view.
    EXPECT_LE(paints.Regions[0].boundingRect().width(), _room.viewport()->width() + 2 * BoardView::CellSize);
    EXPECT_EQ(OnScreen(), FullPaint());
}

}
