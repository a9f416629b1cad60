#include "ScreenFit.h"

#include "BoardScroller.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Brisko::UIs {

namespace {

/// The layouts from the board's room up to the window keep the sizes they have until told, which
/// they otherwise are only later, from the event loop.
void Invalidate(QWidget& from)
{
    for (QWidget* widget = &from; !widget->isWindow(); widget = widget->parentWidget())
        widget->updateGeometry();
}

QSize FrameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

/// Moves a window that is about to take the given size the least distance that puts it, frame
/// included, wholly on its screen's available area; one larger than the area keeps its top left
/// corner on it.
void KeepOnScreen(QWidget& window, QSize size)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect outer(window.pos(), size + FrameOf(window));
    // Along each axis: back from the far edge, then, should it still pass, up to the near edge.
    const auto within = [](int from, int length, int first, int end) { return std::max(first, std::min(from, end - length)); };
    const QPoint place(within(outer.x(), outer.width(), available.left(), available.left() + available.width()),
                       within(outer.y(), outer.height(), available.top(), available.top() + available.height()));
    if (place != outer.topLeft())
        window.move(place);
}

}

ScreenFit::ScreenFit(QWidget& window, BoardScroller& board)
    : QObject(&window)
    , _window(window)
    , _board(board)
{
    window.installEventFilter(this);
}

void ScreenFit::Fit()
{
    _frame = FrameOf(_window);
    const QSize room = _window.screen()->availableGeometry().size() - _frame;
    // Sizes come from the hints: a shown window takes its new size only later. The board's room is
    // held to the screen's from the start, since a layout adds up no size beyond QLAYOUTSIZE_MAX
    // and a window's hint around a larger board would not tell what lies beside it.
    _board.SetLimit(room);
    Invalidate(_board);
    const QSize whole = _window.sizeHint();
    if (whole.width() > room.width() || whole.height() > room.height()) {
        const QSize besideBoard = whole - _board.sizeHint();
        _board.SetLimit((room - besideBoard).expandedTo(QSize(0, 0)));
        Invalidate(_board);
    }
    _window.layout()->activate();
    KeepOnScreen(_window, _window.sizeHint());
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &_window)
        return false;
    // A window manager tells the frame some time after the window shows, and the window hears of
    // it by being moved.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || ((type == QEvent::Move || type == QEvent::Resize) && FrameOf(_window) != _frame))
        Fit();
    return QObject::eventFilter(watched, event);
}

void MoveToScreenCentre(QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    const QSize outer = window.size() + FrameOf(window);
    window.move(available.topLeft() + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2));
}

}
