/*
 * Checks the gesture rule functions on their own, without a window. A pointer adapter's press,
 * move and release signals are routed to PressShowsTension, MoveGesture and ReleaseGesture, and
 * each outcome is written as a short text. Pointer steps go through Feed, which resolves the cell
 * name 'c' to one block, 'u' to a second, flipped block, and any other name to null. The armed and
 * chord flags last for a whole case, so a step list can show how a chord changes the clicks after
 * it.
 */
#include "Block.h"
#include "BlockWriter.h"
#include "GestureRules.h"
#include "PointerAdapter.h"
#include "PointerSteps.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <vector>

using namespace Brisko;
using namespace Brisko::UIs;
using namespace Brisko::UIs::Testing;

namespace {

// A plain click: the press reports the button as held, and the release reports nothing held, both
// on the same cell.
std::vector<PointerStep> Click(Qt::MouseButton button, char cell)
{
    return {Press(button, button, cell), Release(button, None, cell)};
}

// Joins step lists so chords and clicks can be chained in one case; the left list is taken by
// value, so neither operand is changed.
std::vector<PointerStep> operator+(std::vector<PointerStep> first, const std::vector<PointerStep>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// A gesture in an active game over a covered cell 'c' and an uncovered one 'u', and what it does,
/// one entry per effect: "tense" for the tense face at a press, the move and its cell at a release
/// ("Flip c", "None u").
struct Case {
    const char* name;
    std::vector<PointerStep> steps;
    QStringList effects;
};

// PrintToStringParamName names each instance by this text, so case names must stay unique, valid
// identifiers.
void PrintTo(const Case& given, std::ostream* out)
{
    *out << given.name;
}

const char* MoveName(GestureMove move)
{
    // Each enumerator has its own name; None, and any value outside the enumeration, reach the
    // final return.
    switch (move) {
    case GestureMove::Flip:
        return "Flip";
    case GestureMove::SwitchFlag:
        return "SwitchFlag";
    case GestureMove::Sweep:
        return "Sweep";
    case GestureMove::None:
        break;
    }
    return "None";
}

// The rules behind the pointer adapter, as the main window runs them, without a window.
class GestureRulesTest : public ::testing::TestWithParam<Case> {
protected:
    GestureRulesTest()
    {
        // Marks the 'u' block uncovered, so presses on it take the no-tension path of
        // PressShowsTension.
        _uncovered.SetIsFlipped(true, Brisko::Testing::BlockWriter::Key());
        // A press on a null cell, from a name Feed resolves to null, records nothing.
        QObject::connect(&_adapter, &PointerAdapter::PointerPressed, [this](Block* cell, PointerArgs* args) {
            if (cell && PressShowsTension(*args, cell->IsFlipped()))
                _effects << QStringLiteral("tense");
        });
        // Moves only update the shared flags and add no effect, yet a move can re-arm after a
        // chord, as a case below expects.
        QObject::connect(&_adapter, &PointerAdapter::PointerMoved, [this](Block* cell, PointerArgs* args) {
            if (cell)
                MoveGesture(*args, _armed, _chord);
        });
        QObject::connect(&_adapter, &PointerAdapter::PointerReleased, [this](Block* cell, PointerArgs* args) {
            if (cell) {
                // The move follows the button that began the gesture, not the one just let go; a
                // None move is recorded too, so a release that made no move still shows.
                const GestureMove move = ReleaseGesture(args->InitialPressMouseButton, _armed, _chord);
                _effects << QStringLiteral("%1 %2").arg(QLatin1String(MoveName(move))).arg(QLatin1Char(Name(cell)));
            }
        });
    }

    void Run(const std::vector<PointerStep>& steps)
    {
        Feed(_adapter, steps, [this](char name) { return name == 'c' ? &_covered : name == 'u' ? &_uncovered : nullptr; });
    }

    // Any block other than _covered reads as 'u'.
    char Name(const Block* cell) const { return cell == &_covered ? 'c' : 'u'; }

    QStringList _effects;

private:
    Block _covered{0, 1};
    Block _uncovered{1, 1};
    PointerAdapter _adapter;
    // These flags carry over from step to step within one case; each case gets a fresh fixture.
    bool _armed = true;
    bool _chord = false;
};

TEST_P(GestureRulesTest, GestureMakesItsMoveAndFace)
{
    Run(GetParam().steps);
    EXPECT_EQ(_effects, GetParam().effects) << _effects.join(QStringLiteral(" | ")).toStdString();
}

// Left pressed, right added, left let go, then right: the chord several later cases start with.
const std::vector<PointerStep> LeftThenRightChord = {Press(L, L, 'u'), Press(R, L | R, 'u'), Release(L, R, 'u'), Release(R, None, 'u')};

// After a chord, the next left click yields None and only a later click marks, while a pointer
// move or a middle click acts at once.
const Case Cases[] = {
    {"LeftClickOnACoveredCellFlips", Click(L, 'c'), {"tense", "Flip c"}},
    {"LeftClickOnAnUncoveredCellFlipsWithoutTension", Click(L, 'u'), {"Flip u"}},
    {"RightClickMarks", Click(R, 'c'), {"SwitchFlag c"}},
    {"MiddleClickSweepsAnyCell", Click(M, 'u'), {"tense", "Sweep u"}},
    {"ExtraButtonMakesNoMove", Click(X, 'c'), {"None c"}},
    {"LeftThenRightSweepsOnce", LeftThenRightChord, {"Sweep u"}},
    {"LeftThenRightReleasedInReverseOrderSweepsOnce",
     {Press(L, L, 'c'), Press(R, L | R, 'c'), Release(R, L, 'c'), Release(L, None, 'c')}, {"tense", "Sweep c"}},
    {"RightThenLeftSweepsOnce", {Press(R, R, 'u'), Press(L, L | R, 'u'), Release(R, L, 'u'), Release(L, None, 'u')},
     {"Sweep u"}},
    {"ChordSweepsWhereItBegan", {Press(L, L, 'u'), Move(L, 'c'), Press(R, L | R, 'c'), Release(R, L, 'c'), Release(L, None, 'c')},
     {"Sweep u"}},
    {"ClickRightAfterAChordOnlyReArms", LeftThenRightChord + Click(L, 'c') + Click(R, 'c'),
     {"Sweep u", "tense", "None c", "SwitchFlag c"}},
    {"PointerMoveAfterAChordReArms", LeftThenRightChord + std::vector<PointerStep>{Move(None, 'c')} + Click(R, 'c'),
     {"Sweep u", "SwitchFlag c"}},
    {"MiddleClickAfterAChordSweeps", LeftThenRightChord + Click(M, 'c'), {"Sweep u", "tense", "Sweep c"}},
    {"GestureBegunOutsideTheCellsMakesNoMove", {Press(L, L, '-'), Move(L, 'c'), Release(L, None, 'c')}, {}},
};

INSTANTIATE_TEST_SUITE_P(Gestures, GestureRulesTest, ::testing::ValuesIn(Cases), ::testing::PrintToStringParamName());

}
