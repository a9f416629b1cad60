#include "BoardView.h"

#include "Block.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace Brisko::UIs {

namespace {

/// The first and last slot, along one axis, whose button reaches into the widget's pixels [from, to],
/// for 0 <= from <= to. Button k covers the pixels from 28 k to 28 k + 29.
std::pair<int, int> SlotsTouching(int from, int to, int count)
{
    // A button is this much longer than its step.
    const int pastStep = BoardView::CellSize - BoardView::CellStep;
    return { std::max(0, (from - pastStep) / BoardView::CellStep), std::min(count - 1, to / BoardView::CellStep) };
}

}

BoardView::BoardView(QWidget* parent)
    : QWidget(parent)
    , _boardSignals(std::make_unique<QObject>())
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Every paint fills the background of what it redraws itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(Overhang, Overhang, Overhang, Overhang);
    setFixedSize(sizeHint());
}

BoardView::~BoardView() = default;

void BoardView::SetBlocks(const std::vector<std::unique_ptr<Block>>& blocks, std::uint32_t width)
{
    Forget();
    _boardSignals = std::make_unique<QObject>();
    _cells.reserve(blocks.size());
    for (const auto& block : blocks)
        _cells.push_back(block.get());
    // A board's cells go together; should they go before the next board arrives, nothing may reach them.
    if (!_cells.empty())
        connect(_cells.front(), &QObject::destroyed, _boardSignals.get(), [this] {
            Forget();
            update();
        });
    _columns = int(width);
    _rows = _columns > 0 ? int((_cells.size() + width - 1) / width) : 0;
    setFixedSize(sizeHint());
    update();
}

Block* BoardView::BlockAt(QPoint point) const
{
    const std::ptrdiff_t index = IndexAt(point);
    return index == NoCell ? nullptr : _cells[std::size_t(index)];
}

QRect BoardView::CellRect(std::size_t index) const
{
    if (_columns == 0)
        return {};
    const int x = int(index % std::size_t(_columns));
    const int y = int(index / std::size_t(_columns));
    return { x * CellStep, y * CellStep, CellSize, CellSize };
}

PointerAdapter& BoardView::Pointer()
{
    return _pointer;
}

QSize BoardView::sizeHint() const
{
    return { _columns * CellStep + 2 * Overhang, _rows * CellStep + 2 * Overhang };
}

void BoardView::paintEvent(QPaintEvent* event)
{
    // Whatever comes into view is painted first, so this is where the cells to follow are known.
    FollowVisibleCells();
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QBrush background = palette().brush(backgroundRole());
    // Each rectangle is redrawn whole, from the background up, and only within itself: a button
    // drawn for one rectangle must not cover a later neighbour inside another.
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.fillRect(dirty, background);
        DrawCells(painter, dirty, ratio);
    }
}

void BoardView::DrawCells(QPainter& painter, const QRect& dirty, qreal ratio)
{
    // Row order, so that the 2-pixel overlaps stack as later buttons over earlier ones.
    ForEachCellTouching(dirty, [&](std::size_t index) {
        const bool hovered = std::ptrdiff_t(index) == _hover;
        painter.drawPixmap(CellRect(index).topLeft(), _pictures.Get(_cells[index]->Icon(), hovered, CellSize, ratio, *this));
    });
}

void BoardView::ForEachCellTouching(const QRect& area, const std::function<void(std::size_t)>& visit) const
{
    const auto [firstX, lastX] = SlotsTouching(area.left(), area.right(), _columns);
    const auto [firstY, lastY] = SlotsTouching(area.top(), area.bottom(), _rows);
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const std::size_t index = std::size_t(y) * std::size_t(_columns) + std::size_t(x);
            if (index >= _cells.size())
                return;
            visit(index);
        }
    }
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    _pointer.Press(event->button(), event->buttons(), BlockAt(event->position().toPoint()));
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    SetHover(IndexAt(point));
    _pointer.Move(event->buttons(), BlockAt(point));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    _pointer.Release(event->button(), event->buttons(), BlockAt(event->position().toPoint()));
}

void BoardView::leaveEvent(QEvent* event)
{
    SetHover(NoCell);
    QWidget::leaveEvent(event);
}

void BoardView::moveEvent(QMoveEvent* event)
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    SetHover(visibleRegion().contains(pointer) ? IndexAt(pointer) : NoCell);
    QWidget::moveEvent(event);
}

void BoardView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        _pictures.Clear();
        update();
    }
    QWidget::changeEvent(event);
}

std::ptrdiff_t BoardView::IndexAt(QPoint point) const
{
    if (!rect().contains(point) || _columns == 0)
        return NoCell;
    // Each button from its left or top edge up to where the next one lies over it; the last one
    // also keeps its overhang beyond the board.
    const int x = std::min(point.x() / CellStep, _columns - 1);
    const int y = std::min(point.y() / CellStep, _rows - 1);
    const std::size_t index = std::size_t(y) * std::size_t(_columns) + std::size_t(x);
    return index < _cells.size() ? std::ptrdiff_t(index) : NoCell;
}

void BoardView::SetHover(std::ptrdiff_t index)
{
    if (index == _hover)
        return;
    if (_hover != NoCell)
        update(CellRect(std::size_t(_hover)));
    _hover = index;
    if (_hover != NoCell)
        update(CellRect(std::size_t(_hover)));
}

void BoardView::Forget()
{
    _pointer.Reset();
    _hover = NoCell;
    _visibleSignals.reset();
    _followed = {};
    _changed = {};
    // Given back, not kept: the next board may be far smaller.
    _cells = {};
}

void BoardView::FollowVisibleCells()
{
    const QRect visible = visibleRegion().boundingRect();
    if (visible.isEmpty() || _followed.contains(visible))
        return;
    _followed = visible;
    _visibleSignals = std::make_unique<QObject>();
    ForEachCellTouching(visible, [this](std::size_t index) {
        connect(_cells[index], &Block::IconChanged, _visibleSignals.get(), [this, index] { MarkChanged(index); });
    });
}

void BoardView::MarkChanged(std::size_t index)
{
    if (_changed.isNull())
        QMetaObject::invokeMethod(this, &BoardView::RepaintChanged, Qt::QueuedConnection);
    _changed |= CellRect(index);
}

void BoardView::RepaintChanged()
{
    update(_changed);
    _changed = {};
}

}
