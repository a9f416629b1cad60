#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace Brisko::UIs {

class BoardScroller;

/// Sizes a window that keeps the size of its content, the board's room included: the whole board
/// when the window then fits the available area of its screen, else as much of the board as keeps
/// the window, frame included, within that area; and moves the window the least distance that puts
/// it wholly on that area.
class ScreenFit : public QObject {
    Q_OBJECT

public:
    /// Fits the window again when it shows and whenever its frame changes.
    ScreenFit(QWidget& window, BoardScroller& board);

    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& _window;
    BoardScroller& _board;
    /// The window's frame, beside its own size, when it was last fitted.
    QSize _frame;
};

/// Places a window of its final size, frame included, in the middle of its screen's available area.
void MoveToScreenCentre(QWidget& window);

}
