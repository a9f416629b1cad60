/*
 * Holds the main window's gesture rules as free functions over two flags passed by reference.
 * Moves set the flags, and releases read and clear them.
 */
#include "GestureRules.h"

namespace Brisko::UIs {

namespace {

// Trace: left and right are down together, so chord is set. The first release sweeps and clears
// both flags. The next release returns None and re-arms.
GestureMove ReleaseOrChord(GestureMove own, bool& armed, bool& chord)
{
    if (chord) {
        armed = false;
        chord = false;
        return GestureMove::Sweep;
    }
    if (armed)
        return own;
    armed = true;
    return GestureMove::None;
}

}

bool PressShowsTension(const PointerArgs& press, bool cellIsFlipped)
{
    return press.IsMiddleButtonPressed || (press.IsLeftButtonPressed && !cellIsFlipped);
}

void MoveGesture(const PointerArgs& move, bool& armed, bool& chord)
{
    const bool left = move.IsLeftButtonPressed;
    const bool right = move.IsRightButtonPressed;
    // With exactly one of the two buttons down, neither flag changes.
    if (left && right) {
        armed = true;
        chord = true;
    } else if (!left && !right) {
        armed = true;
        chord = false;
    }
}

GestureMove ReleaseGesture(MouseButton firstButton, bool& armed, bool& chord)
{
    switch (firstButton) {
    case MouseButton::Left:
        return ReleaseOrChord(GestureMove::Flip, armed, chord);
    case MouseButton::Right:
        return ReleaseOrChord(GestureMove::SwitchFlag, armed, chord);
    case MouseButton::Middle:
        // The middle button sweeps whatever the flags are, and it leaves them as they were.
        return GestureMove::Sweep;
    default:
        return GestureMove::None;
    }
}

}
