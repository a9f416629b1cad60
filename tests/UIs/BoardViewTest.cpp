#include "Block.h"
#include "BlockWriter.h"
#include "BoardView.h"
#include "PaintRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>
#include <ostream>
#include <vector>

using Brisko::Block;
using Brisko::UIs::BoardView;
using Brisko::UIs::PointerArgs;

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);
const Brisko::BlockWriteKey Key = Brisko::Testing::BlockWriter::Key();

using Cells = std::vector<std::unique_ptr<Block>>;

/// A board with no mines: an uncovered cell shows the blank glyph, so its middle is plain colour.
Cells EmptyBoard(int width, int height)
{
    Cells cells;
    for (int i = 0; i < width * height; ++i)
        cells.push_back(std::make_unique<Block>(i, 0));
    return cells;
}

/// The middle of a cell's slot, in the view's coordinates: the board begins past the overhang.
QPoint SlotCentre(int index, int width)
{
    constexpr int Offset = BoardView::Overhang + BoardView::CellStep / 2;
    return { index % width * BoardView::CellStep + Offset, index / width * BoardView::CellStep + Offset };
}

/// The colour in the middle of a cell, a few pixels off the centre so that no glyph stroke hides it.
QColor MiddleColour(const QImage& image, int index, int width, qreal ratio = 1)
{
    const QPoint middle = SlotCentre(index, width) + QPoint(0, 9);
    return image.pixelColor(int(middle.x() * ratio), int(middle.y() * ratio));
}

struct Size {
    int width;
    int height;
};

void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.width << "x" << size.height;
}

class BoardGeometryTest : public ::testing::TestWithParam<Size> {};

TEST_P(BoardGeometryTest, EveryLineHoldsOneRowOfTheBoard)
{
    const auto [width, height] = GetParam();
    const Cells cells = EmptyBoard(width, height);
    BoardView view;
    view.SetBlocks(cells, std::uint32_t(width));

    // The board, and a pixel around it for the overhang of the outer buttons.
    EXPECT_EQ(view.contentsRect(), QRect(1, 1, 28 * width, 28 * height));
    EXPECT_EQ(view.sizeHint(), QSize(28 * width + 2, 28 * height + 2));
    EXPECT_EQ(view.size(), view.sizeHint());
    for (int i = 0; i < width * height; ++i) {
        ASSERT_EQ(view.BlockAt(SlotCentre(i, width)), cells[std::size_t(i)].get()) << "cell " << i;
        ASSERT_EQ(view.CellRect(std::size_t(i)), QRect(28 * (i % width), 28 * (i / width), 30, 30)) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardGeometryTest,
                         ::testing::Values(Size { 2, 2 }, Size { 3, 3 }, Size { 9, 9 }, Size { 16, 16 }, Size { 30, 16 }, Size { 100, 100 }),
                         ::testing::PrintToStringParamName());

TEST(BoardViewTest, BlockAtPicksTheButtonOnTop)
{
    const Cells cells = EmptyBoard(3, 2);
    BoardView view;
    view.SetBlocks(cells, 3);
    struct Probe {
        QPoint point;
        int cell;
    };
    // Each button reaches 1 pixel past its slot, the outer ones past the board, and a later button
    // lies over an earlier one. The board's own pixels run from 1 to 84 and 1 to 56.
    const Probe probes[] = {
        { { 0, 0 }, 0 }, { { 27, 27 }, 0 }, { { 28, 1 }, 1 }, { { 1, 28 }, 3 }, { { 28, 28 }, 4 },
        { { 84, 56 }, 5 }, { { 85, 57 }, 5 }, { { -1, 0 }, -1 }, { { 86, 0 }, -1 }, { { 0, 58 }, -1 },
    };
    for (const Probe& probe : probes) {
        Block* expected = probe.cell < 0 ? nullptr : cells[std::size_t(probe.cell)].get();
        EXPECT_EQ(view.BlockAt(probe.point), expected) << probe.point.x() << "," << probe.point.y();
    }
}

// A view must never reach cells that are gone, should a board's cells go before the next board arrives.
TEST(BoardViewTest, ForgetsCellsThatAreGone)
{
    Cells cells = EmptyBoard(3, 3);
    BoardView view;
    view.SetBlocks(cells, 3);
    QSignalSpy released(&view.Pointer(), &Brisko::UIs::PointerAdapter::PointerReleased);
    view.Pointer().Press(Qt::LeftButton, Qt::LeftButton, cells[4].get());

    cells.clear();

    EXPECT_EQ(view.BlockAt(SlotCentre(4, 3)), nullptr);
    view.Pointer().Release(Qt::LeftButton, Qt::NoButton, nullptr);
    EXPECT_EQ(released.size(), 0);
    const QImage image = view.grab().toImage();
    EXPECT_EQ(MiddleColour(image, 4, 3), view.palette().color(view.backgroundRole()));
}

// The outer buttons are drawn whole, their frame reaching past the board on every side.
TEST(BoardViewTest, OuterButtonsReachPastTheBoard)
{
    const Cells cells = EmptyBoard(3, 2);
    BoardView view;
    view.SetBlocks(cells, 3);
    const QImage image = view.grab().toImage();
    const QColor background = view.palette().color(view.backgroundRole());
    const QPoint edges[] = { { 0, 15 }, { 85, 15 }, { 15, 0 }, { 15, 57 }, { 0, 43 }, { 43, 57 } };
    for (const QPoint& edge : edges)
        EXPECT_NE(image.pixelColor(edge), background) << edge.x() << "," << edge.y();
}

class BoardScaleTest : public ::testing::TestWithParam<qreal> {};

// Covered and uncovered cells in a checkerboard: each must show its own colour in its own slot.
TEST_P(BoardScaleTest, DrawsEachCellInItsSlot)
{
    const qreal ratio = GetParam();
    constexpr int Width = 16;
    constexpr int Height = 5;
    const Cells cells = EmptyBoard(Width, Height);
    for (int i = 0; i < Width * Height; ++i)
        cells[std::size_t(i)]->SetIsFlipped((i % Width + i / Width) % 2 == 0, Key);
    BoardView view;
    view.SetBlocks(cells, Width);

    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    view.render(&image);

    for (int i = 0; i < Width * Height; ++i)
        ASSERT_EQ(MiddleColour(image, i, Width, ratio), cells[std::size_t(i)]->IsFlipped() ? White : Silver) << "cell " << i;
}

INSTANTIATE_TEST_SUITE_P(Ratios, BoardScaleTest, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<qreal>& info) { return "Ratio" + std::to_string(int(info.param * 10)); });

TEST(BoardViewTest, HoveredCellShowsTheBackgroundThrough)
{
    const Cells cells = EmptyBoard(3, 3);
    BoardView view;
    view.SetBlocks(cells, 3);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QColor background = view.palette().color(view.backgroundRole());
    ASSERT_NE(background, Silver);

    QTest::mouseMove(&view, SlotCentre(4, 3));
    QImage image = view.grab().toImage();
    EXPECT_EQ(MiddleColour(image, 4, 3), background);
    EXPECT_EQ(MiddleColour(image, 3, 3), Silver);

    // The glyph changes under the pointer; once the pointer leaves, the new glyph's colour shows.
    cells[4]->SetIsFlipped(true, Key);
    EXPECT_EQ(MiddleColour(view.grab().toImage(), 4, 3), background);
    QTest::mouseMove(&view, SlotCentre(5, 3));
    image = view.grab().toImage();
    EXPECT_EQ(MiddleColour(image, 4, 3), White);
    EXPECT_EQ(MiddleColour(image, 5, 3), background);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    EXPECT_EQ(MiddleColour(view.grab().toImage(), 5, 3), Silver);
}

class BoardRepaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _view.SetBlocks(_cells, Width);
        _view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&_view));
        SettlePaints();
        _paints.Regions.clear();
    }

    static constexpr int Width = 5;
    Cells _cells = EmptyBoard(Width, 4);
    BoardView _view;
    PaintRecorder _paints { _view };
};

TEST_F(BoardRepaintTest, RepaintsOnlyTheCellWhoseGlyphChanged)
{
    _cells[7]->SetIsFlipped(true, Key);
    SettlePaints();
    ASSERT_EQ(_paints.Regions.size(), 1U);
    EXPECT_EQ(_paints.Regions[0], QRegion(_view.CellRect(7)));

    _paints.Regions.clear();
    _cells[0]->SetIsFlagged(true, Key);
    SettlePaints();
    ASSERT_EQ(_paints.Regions.size(), 1U);
    EXPECT_EQ(_paints.Regions[0], QRegion(_view.CellRect(0)));
}

TEST_F(BoardRepaintTest, NoRepaintWithoutAGlyphChange)
{
    _cells[8]->SetIsDoomed(true, Key); // a covered safe cell without a mark keeps its glyph
    SettlePaints();
    EXPECT_TRUE(_paints.Regions.empty());
}

TEST_F(BoardRepaintTest, PreviousBoardNoLongerReachesTheView)
{
    const Cells next = EmptyBoard(Width, 4);
    _view.SetBlocks(next, Width);
    SettlePaints();
    _paints.Regions.clear();

    _cells[3]->SetIsFlipped(true, Key);
    SettlePaints();
    EXPECT_TRUE(_paints.Regions.empty());
}

// Partial repaints must leave on screen exactly what a full paint draws, overlaps included.
TEST_F(BoardRepaintTest, PartialRepaintsMatchAFullPaint)
{
    _cells[6]->SetIsFlipped(true, Key);
    _cells[7]->SetIsFlagged(true, Key);
    _cells[12]->SetIsFlagged(std::nullopt, Key);
    _cells[19]->SetIsFlipped(true, Key);
    QTest::mouseMove(&_view, SlotCentre(11, Width));
    SettlePaints();
    ASSERT_FALSE(_paints.Regions.empty());

    const QImage onScreen = _view.screen()->grabWindow(_view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = _view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, full);
}

TEST(BoardViewTest, RedrawsForANewPaletteOrStyle)
{
    const Cells cells = EmptyBoard(4, 2);
    cells[1]->SetIsFlipped(true, Key);
    cells[2]->SetIsFlagged(true, Key);
    // A widget does not own the style it is given; this one outlives every view below.
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    struct Change {
        const char* name;
        std::function<void(QWidget&)> apply;
    };
    const Change changes[] = {
        { "palette", [](QWidget& widget) {
             QPalette palette = widget.palette();
             palette.setColor(QPalette::Window, QColor(0x20, 0x30, 0x40));
             widget.setPalette(palette);
         } },
        { "style", [&windowsStyle](QWidget& widget) { widget.setStyle(windowsStyle.get()); } },
    };
    for (const Change& change : changes) {
        BoardView view;
        view.SetBlocks(cells, 4);
        const QImage before = view.grab().toImage();
        change.apply(view);
        BoardView fresh;
        change.apply(fresh);
        fresh.SetBlocks(cells, 4);

        const QImage after = view.grab().toImage();
        EXPECT_NE(after, before) << change.name;
        EXPECT_EQ(after, fresh.grab().toImage()) << change.name;
    }
}

TEST(BoardViewTest, PressedCellKeepsThePointerAndFocusStaysPut)
{
    const Cells cells = EmptyBoard(3, 3);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* view = new BoardView(&window);
    layout->addWidget(edit);
    layout->addWidget(view);
    view->SetBlocks(cells, 3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();

    QSignalSpy pressed(&view->Pointer(), &Brisko::UIs::PointerAdapter::PointerPressed);
    QSignalSpy released(&view->Pointer(), &Brisko::UIs::PointerAdapter::PointerReleased);
    QTest::mousePress(view, Qt::LeftButton, {}, SlotCentre(0, 3));
    QTest::mouseMove(view, SlotCentre(8, 3));
    QTest::mouseRelease(view, Qt::LeftButton, {}, SlotCentre(8, 3));

    ASSERT_EQ(pressed.size(), 1);
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(pressed[0][0].value<Block*>(), cells[0].get());
    EXPECT_EQ(released[0][0].value<Block*>(), cells[0].get());
    EXPECT_TRUE(edit->hasFocus());

    // The second press of a quick double click reaches the view as a double-click event.
    QTest::mouseDClick(view, Qt::RightButton, {}, SlotCentre(2, 3));
    QTest::mouseRelease(view, Qt::RightButton, {}, SlotCentre(2, 3));
    ASSERT_EQ(pressed.size(), 2);
    ASSERT_EQ(released.size(), 2);
    EXPECT_EQ(released[1][0].value<Block*>(), cells[2].get());
}

}
