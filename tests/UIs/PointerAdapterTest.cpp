/*
 * Runs scripted Qt pointer gestures through PointerAdapter and compares the signals it emits with
 * expected text lines. The fixture connects the press, move and release signals to Record, which
 * writes one line per signal into _received. Run feeds the steps through Feed, with CellFor
 * turning cell names into blocks. Each Case becomes its own test instance, named by PrintTo.
 */
#include "Block.h"
#include "PointerAdapter.h"
#include "PointerSteps.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <vector>

using Brisko::Block;
using Brisko::UIs::MouseButton;
using Brisko::UIs::PointerAdapter;
using Brisko::UIs::PointerArgs;
using namespace Brisko::UIs::Testing;

namespace {

/// A gesture as Qt delivers it, and what the handlers must receive, one signal a line:
/// "<P|M|R><cell> <buttons down>[ first=<button>]".
struct Case {
    const char* name;
    std::vector<PointerStep> steps;
    QStringList expected;
};

// PrintToStringParamName names each instance from this text, so case names must be unique and
// contain only letters, digits and underscores.
void PrintTo(const Case& given, std::ostream* out)
{
    *out << given.name;
}

// Release lines are the only caller; None, and any value not named in the switch, print as "none".
QString ButtonName(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return QStringLiteral("L");
    case MouseButton::Right:
        return QStringLiteral("R");
    case MouseButton::Middle:
        return QStringLiteral("M");
    case MouseButton::XButton1:
        return QStringLiteral("X1");
    case MouseButton::XButton2:
        return QStringLiteral("X2");
    case MouseButton::None:
        break;
    }
    return QStringLiteral("none");
}

class PointerAdapterTest : public ::testing::TestWithParam<Case> {
protected:
    PointerAdapterTest()
    {
        // Only releases pass true, so the first= part never appears on press or move lines.
        QObject::connect(&_adapter, &PointerAdapter::PointerPressed, [this](Block* cell, PointerArgs* args) { Record('P', cell, *args, false); });
        QObject::connect(&_adapter, &PointerAdapter::PointerMoved, [this](Block* cell, PointerArgs* args) { Record('M', cell, *args, false); });
        QObject::connect(&_adapter, &PointerAdapter::PointerReleased, [this](Block* cell, PointerArgs* args) { Record('R', cell, *args, true); });
    }

    Block* CellFor(char name)
    {
        // '-' and any other name give nullptr, the pointer over no cell.
        return name == 'a' ? &_a : name == 'b' ? &_b : nullptr;
    }

    void Run(const std::vector<PointerStep>& steps)
    {
        Feed(_adapter, steps, [this](char name) { return CellFor(name); });
    }

    void Record(char kind, Block* cell, const PointerArgs& args, bool release)
    {
        QString buttons;
        if (args.IsLeftButtonPressed)
            buttons += QLatin1Char('L');
        if (args.IsMiddleButtonPressed)
            buttons += QLatin1Char('M');
        if (args.IsRightButtonPressed)
            buttons += QLatin1Char('R');
        // Buttons always print in the order L, M, R, whatever order they were pressed in, and
        // extra buttons have no letter. For example, a move over _b with left and right down gives
        // "Mb LR", and an extra-button press over _a gives "Pa -".
        QString line = QStringLiteral("%1%2 %3").arg(QLatin1Char(kind)).arg(cell == &_a ? 'a' : cell == &_b ? 'b' : '-').arg(buttons.isEmpty() ? QStringLiteral("-") : buttons);
        if (release)
            line += QStringLiteral(" first=") + ButtonName(args.InitialPressMouseButton);
        _received << line;
    }

    // Two distinct blocks let a cell be told apart by address; Record only compares addresses.
    Block _a { 0, 1 };
    Block _b { 1, 1 };
    PointerAdapter _adapter;
    QStringList _received;
};

TEST_P(PointerAdapterTest, DeliversGestureAsHandlersExpect)
{
    // When the lists differ, the joined received lines in the message show the whole sequence at
    // once.
    Run(GetParam().steps);
    EXPECT_EQ(_received, GetParam().expected) << _received.join(QStringLiteral(" | ")).toStdString();
}

// While a gesture is under way, the table expects moves to keep naming the pressed cell, and
// presses or releases of further buttons to arrive as moves. A press that has only its own button
// down starts a new gesture, and a release with no press before it is dropped.
const Case Cases[] = {
    { "LeftClick", { Press(L, L, 'a'), Release(L, None, 'a') }, { "Pa L", "Ra - first=L" } },
    { "RightClick", { Press(R, R, 'a'), Release(R, None, 'a') }, { "Pa R", "Ra - first=R" } },
    { "MiddleClick", { Press(M, M, 'a'), Release(M, None, 'a') }, { "Pa M", "Ra - first=M" } },
    { "LeftThenRightReleasedInPressOrder",
      { Press(L, L, 'a'), Press(R, L | R, 'a'), Release(L, R, 'a'), Release(R, None, 'a') },
      { "Pa L", "Ma LR", "Ma R", "Ra - first=L" } },
    { "LeftThenRightReleasedInReverseOrder",
      { Press(L, L, 'a'), Press(R, L | R, 'a'), Release(R, L, 'a'), Release(L, None, 'a') },
      { "Pa L", "Ma LR", "Ma L", "Ra - first=L" } },
    { "RightThenLeftCarriesRight",
      { Press(R, R, 'a'), Press(L, L | R, 'a'), Release(R, L, 'a'), Release(L, None, 'a') },
      { "Pa R", "Ma LR", "Ma L", "Ra - first=R" } },
    { "PressedCellKeepsThePointer",
      { Press(L, L, 'a'), Move(L, 'b'), Move(L, '-'), Press(R, L | R, 'b'), Release(R, L, '-'), Release(L, None, 'b') },
      { "Pa L", "Ma L", "Ma L", "Ma LR", "Ma L", "Ra - first=L" } },
    { "HoverNamesTheCellUnderThePointer",
      { Move(None, 'a'), Move(None, 'b'), Move(None, '-') },
      { "Ma -", "Mb -", "M- -" } },
    { "ExtraButtonGesture", { Press(X, X, 'a'), Release(X, None, 'a') }, { "Pa -", "Ra - first=X1" } },
    { "ExtraButtonDuringLeftGestureIsAMove",
      { Press(L, L, 'a'), Press(X, L | X, 'a'), Release(X, L, 'a'), Release(L, None, 'a') },
      { "Pa L", "Ma L", "Ma L", "Ra - first=L" } },
    { "PressAfterLostReleaseBeginsNewGesture",
      { Press(L, L, 'a'), Press(R, R, 'b'), Release(R, None, 'b') },
      { "Pa L", "Pb R", "Rb - first=R" } },
    { "ReleaseOfAGestureBegunElsewhereIsDropped", { Release(L, None, 'a') }, {} },
    { "ResetForgetsTheGestureUnderWay",
      { Press(L, L, 'a'), Reset(), Release(L, None, 'a'), Press(R, R, 'b'), Release(R, None, 'b') },
      { "Pa L", "Pb R", "Rb - first=R" } },
};

// One test per entry of Cases.
INSTANTIATE_TEST_SUITE_P(Gestures, PointerAdapterTest, ::testing::ValuesIn(Cases), ::testing::PrintToStringParamName());

}
