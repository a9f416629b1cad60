/*
 * Fits a scroll area around the board view so that it shows the whole board up to a limit, adds a
 * scroll bar only along a side that overflows, and turns Shift + wheel into sideways scrolling.
 * Both size hints come from ScrolledSize, recomputed from the board's current size and the bars'
 * own hints each time the layout asks; SetLimit only stores the limit and asks the layout again.
 */
#include "BoardScroller.h"

#include "BoardView.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace Brisko::UIs {

namespace {

QPoint Transposed(QPoint point)
{
    return { point.y(), point.x() };
}

}

QSize ScrolledSize(QSize board, QSize limit, QSize barThickness)
{
    // A bar along one side takes room from the other, which may then need its own bar too.
    bool across = board.width() > limit.width();
    bool down = board.height() > limit.height();
    // Example: a 500 × 300 board, a 510 × 290 limit and bars 15 thick: down is needed since 300 >
    // 290, which makes 515 > 510, so across is needed too.
    across = across || (down && board.width() + barThickness.width() > limit.width());
    down = down || (across && board.height() + barThickness.height() > limit.height());
    const int width = board.width() + (down ? barThickness.width() : 0);
    const int height = board.height() + (across ? barThickness.height() : 0);
    return { std::min(width, limit.width()), std::min(height, limit.height()) };
}

BoardScroller::BoardScroller(BoardView& board, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(&board);
}

void BoardScroller::SetLimit(QSize limit)
{
    _limit = limit;
    updateGeometry();
}

QSize BoardScroller::sizeHint() const
{
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    return ScrolledSize(widget()->size(), _limit, bars);
}

QSize BoardScroller::minimumSizeHint() const
{
    return sizeHint();
}

void BoardScroller::wheelEvent(QWheelEvent* event)
{
    // Shift turns the wheel sideways; left to itself, a scroll bar takes Shift for a page at a time.
    if (!event->modifiers().testFlag(Qt::ShiftModifier) || event->angleDelta().x() != 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    QWheelEvent sideways(event->position(), event->globalPosition(), Transposed(event->pixelDelta()),
                         Transposed(event->angleDelta()), event->buttons(), event->modifiers() & ~Qt::ShiftModifier,
                         event->phase(), event->inverted(), event->source());
    // The copy carries the vertical turn in its x delta and drops Shift, so the horizontal bar
    // scrolls by steps instead of pages; its answer becomes the original event's.
    QCoreApplication::sendEvent(horizontalScrollBar(), &sideways);
    event->setAccepted(sideways.isAccepted());
}

}
