#include "PointerAdapter.h"

namespace Brisko::UIs {

namespace {

MouseButton ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    case Qt::BackButton:
        return MouseButton::XButton1;
    case Qt::ForwardButton:
        return MouseButton::XButton2;
    default:
        return MouseButton::None;
    }
}

PointerArgs ArgsFor(Qt::MouseButtons buttons)
{
    PointerArgs args;
    args.IsLeftButtonPressed = buttons.testFlag(Qt::LeftButton);
    args.IsMiddleButtonPressed = buttons.testFlag(Qt::MiddleButton);
    args.IsRightButtonPressed = buttons.testFlag(Qt::RightButton);
    return args;
}

}

PointerAdapter::PointerAdapter(QObject* parent)
    : QObject(parent)
{
}

void PointerAdapter::Press(Qt::MouseButton button, Qt::MouseButtons buttons, Block* cell)
{
    // With no other button held, a gesture still marked as under way lost its release (the grab was
    // taken away): this press begins a new one.
    if (_inGesture && (buttons & ~Qt::MouseButtons(button))) {
        EmitMoved(_captured, buttons);
        return;
    }
    _inGesture = true;
    _initialButton = ToMouseButton(button);
    _captured = cell;
    PointerArgs args = ArgsFor(buttons);
    Q_EMIT PointerPressed(cell, &args);
}

void PointerAdapter::Move(Qt::MouseButtons buttons, Block* cell)
{
    EmitMoved(_inGesture ? _captured : cell, buttons);
}

void PointerAdapter::Release(Qt::MouseButton, Qt::MouseButtons buttons, Block*)
{
    if (!_inGesture)
        return;
    if (buttons != Qt::NoButton) {
        EmitMoved(_captured, buttons);
        return;
    }
    PointerArgs args;
    args.InitialPressMouseButton = _initialButton;
    Block* const cell = _captured;
    // Forgotten before the handlers run, so that one of them may start a new board.
    Reset();
    Q_EMIT PointerReleased(cell, &args);
}

void PointerAdapter::Reset()
{
    _inGesture = false;
    _initialButton = MouseButton::None;
    _captured = nullptr;
}

void PointerAdapter::EmitMoved(Block* cell, Qt::MouseButtons buttons)
{
    PointerArgs args = ArgsFor(buttons);
    Q_EMIT PointerMoved(cell, &args);
}

}
