#pragma once

#include "PointerArgs.h"

#include <QObject>
#include <Qt>

namespace Brisko {
class Block;
}

namespace Brisko::UIs {

/// Turns Qt's one press and one release per button into gestures: the first button down is the
/// press, later changes while one is held are moves, the last button up is the release that carries
/// the first button. The cell where the press began keeps the pointer until then; a gesture that
/// begins outside the cells reaches the handlers with no cell.
class PointerAdapter : public QObject {
    Q_OBJECT

public:
    explicit PointerAdapter(QObject* parent = nullptr);

    /// Qt's events, with the cell under the pointer (nullptr outside the cells). The button states
    /// are those after the event, as Qt reports them.
    void Press(Qt::MouseButton button, Qt::MouseButtons buttons, Block* cell);
    void Move(Qt::MouseButtons buttons, Block* cell);
    void Release(Qt::MouseButton button, Qt::MouseButtons buttons, Block* cell);
    /// Forgets a gesture under way, for a new board whose cells replace the old ones.
    void Reset();

Q_SIGNALS:
    void PointerPressed(Brisko::Block* cell, Brisko::UIs::PointerArgs* args);
    void PointerMoved(Brisko::Block* cell, Brisko::UIs::PointerArgs* args);
    void PointerReleased(Brisko::Block* cell, Brisko::UIs::PointerArgs* args);

private:
    void EmitMoved(Block* cell, Qt::MouseButtons buttons);

    bool _inGesture = false;
    MouseButton _initialButton = MouseButton::None;
    /// The cell where the gesture began; it keeps the pointer until the last button is up.
    Block* _captured = nullptr;
};

}
