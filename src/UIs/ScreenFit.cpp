#include "ScreenFit.h"

#include "BoardScroller.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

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
    // Sizes come from the hints: a shown window takes its new size only later.
    _board.SetLimit(BoardScroller::Unlimited);
    Invalidate(_board);
    const QSize whole = _window.sizeHint();
    _frame = FrameOf(_window);
    const QSize room = _window.screen()->availableGeometry().size() - _frame;
    const bool fits = whole.width() <= room.width() && whole.height() <= room.height();
    if (!fits) {
        const QSize besideBoard = whole - _board.sizeHint();
        _board.SetLimit((room - besideBoard).expandedTo(QSize(0, 0)));
        Invalidate(_board);
    }
    _window.layout()->activate();
    if (!fits)
        CentreOnScreen(_window, _window.sizeHint());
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
    CentreOnScreen(window, window.size());
}

void CentreOnScreen(QWidget& window, QSize size)
{
    const QRect available = window.screen()->availableGeometry();
    const QSize outer = size + FrameOf(window);
    window.move(available.topLeft() + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2));
}

}
