/*
 * Keeps the same gesture rules as GestureRules, with armed and chord as members instead of
 * parameters. Reset restores the starting state: armed, with no chord.
 */
#include "GestureState.h"

namespace Brisko::UIs {

void GestureState::Reset()
{
    _armed = true;
    _chord = false;
}

bool GestureState::PressShowsTension(const PointerArgs& press, bool cellIsFlipped)
{
    return press.IsMiddleButtonPressed || (press.IsLeftButtonPressed && !cellIsFlipped);
}

void GestureState::Move(const PointerArgs& move)
{
    const bool left = move.IsLeftButtonPressed;
    const bool right = move.IsRightButtonPressed;
    if (left && right) {
        _armed = true;
        _chord = true;
    } else if (!left && !right) {
        // Releasing every button re-arms the state and ends any chord.
        Reset();
    }
}

GestureMove GestureState::Release(MouseButton firstButton)
{
    switch (firstButton) {
    case MouseButton::Left:
        return ReleaseOrChord(GestureMove::Flip);
    case MouseButton::Right:
        return ReleaseOrChord(GestureMove::SwitchFlag);
    case MouseButton::Middle:
        return GestureMove::Sweep;
    default:
        return GestureMove::None;
    }
}

// The first release after a chord sweeps and disarms. The following one returns None and re-arms.
// An armed release makes the first button's own move.
GestureMove GestureState::ReleaseOrChord(GestureMove own)
{
    if (_chord) {
        _armed = false;
        _chord = false;
        return GestureMove::Sweep;
    }
    if (_armed)
        return own;
    _armed = true;
    return GestureMove::None;
}

}
