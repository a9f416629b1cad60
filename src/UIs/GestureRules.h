#pragma once

#include "PointerArgs.h"

namespace Brisko::UIs {

/// What a gesture on a cell asks of the game.
enum class GestureMove { None, Flip, SwitchFlag, Sweep };

/// The gesture rules of the main window, over its two flags: armed, a left or right release may
/// make a move; chord, left and right were down together in this gesture, so that the next left or
/// right release chords. They run only while a game is active.

/// A press shows the tense face when it is the middle button, or the left one on a covered cell.
bool PressShowsTension(const PointerArgs& press, bool cellIsFlipped);

/// A pointer move: left and right down together begin a chord, neither of them re-arms; with
/// exactly one of them down nothing changes.
void MoveGesture(const PointerArgs& move, bool& armed, bool& chord);

/// The release that ends a gesture, by the button that began it: a chord sweeps and disarms; an
/// armed left or right release flips or marks; a disarmed one, the first after a chord, only
/// re-arms; the middle button always sweeps.
GestureMove ReleaseGesture(MouseButton firstButton, bool& armed, bool& chord);

}
