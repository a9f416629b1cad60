#pragma once

#include "PointerArgs.h"

namespace Brisko::UIs {

/// What a gesture on a cell asks of the game.
enum class GestureMove { None, Flip, SwitchFlag, Sweep };

/// The gesture under way on the board's cells, and the rules that turn it into moves. Its rules
/// run only while a game is active.
class GestureState {
public:
    /// A new game: armed, no chord.
    void Reset();

    /// A press shows the tense face when it is the middle button, or the left one on a covered cell.
    static bool PressShowsTension(const PointerArgs& press, bool cellIsFlipped);

    /// A pointer move: left and right down together begin a chord, neither of them re-arms; with
    /// exactly one of them down nothing changes.
    void Move(const PointerArgs& move);

    /// The release that ends a gesture, by the button that began it: a chord sweeps and disarms; an
    /// armed left or right release flips or marks; a disarmed one, the first after a chord, only
    /// re-arms; the middle button always sweeps.
    GestureMove Release(MouseButton firstButton);

private:
    GestureMove ReleaseOrChord(GestureMove own);

    /// A left or right release may make a move.
    bool _armed = true;
    /// Left and right were down together in this gesture, so the next left or right release chords.
    bool _chord = false;
};

}
