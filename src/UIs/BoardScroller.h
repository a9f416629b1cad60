#pragma once

#include <QScrollArea>
#include <QSize>

namespace Brisko::UIs {

class BoardView;

/// The room the board takes in the window: the whole board up to a limit, beyond which the board
/// scrolls under scroll bars and by the wheel (Shift + wheel, or a sideways wheel, scrolls sideways).
class BoardScroller : public QScrollArea {
    Q_OBJECT

public:
    static constexpr QSize Unlimited { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };

    BoardScroller(BoardView& board, QWidget* parent = nullptr);

    /// The most room the board may take, scroll bars included.
    void SetLimit(QSize limit);

    QSize sizeHint() const override;
    /// Never less than the hint: a narrow board would otherwise sit at the left of wider room.
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize _limit = Unlimited;
};

/// The room a board of the given size takes within the limit: the whole board where it fits, and a
/// scroll bar of the given thickness along each side that does not.
QSize ScrolledSize(QSize board, QSize limit, QSize barThickness);

}
