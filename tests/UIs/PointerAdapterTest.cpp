#include "Block.h"
#include "PointerAdapter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <vector>

using Brisko::Block;
using Brisko::UIs::MouseButton;
using Brisko::UIs::PointerAdapter;
using Brisko::UIs::PointerArgs;

namespace {

enum class Kind { Press, Move, Release, Reset };

constexpr Qt::MouseButton L = Qt::LeftButton;
constexpr Qt::MouseButton R = Qt::RightButton;
constexpr Qt::MouseButton M = Qt::MiddleButton;
constexpr Qt::MouseButton X = Qt::BackButton;
const Qt::MouseButtons None = Qt::NoButton;

/// One of Qt's events: the button that changed, the buttons down after it, and the cell under the
/// pointer ('a', 'b', or '-' for none).
struct Step {
    Kind kind;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    char cell;
};

Step Press(Qt::MouseButton button, Qt::MouseButtons buttons, char cell) { return { Kind::Press, button, buttons, cell }; }
Step Move(Qt::MouseButtons buttons, char cell) { return { Kind::Move, Qt::NoButton, buttons, cell }; }
Step Release(Qt::MouseButton button, Qt::MouseButtons buttons, char cell) { return { Kind::Release, button, buttons, cell }; }
Step Reset() { return { Kind::Reset, Qt::NoButton, Qt::NoButton, '-' }; }

/// A gesture as Qt delivers it, and what the handlers must receive, one signal a line:
/// "<P|M|R><cell> <buttons down>[ first=<button>][ handled]".
struct Case {
    const char* name;
    std::vector<Step> steps;
    QStringList expected;
};

void PrintTo(const Case& given, std::ostream* out)
{
    *out << given.name;
}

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
        QObject::connect(&_adapter, &PointerAdapter::PointerPressed, [this](Block* cell, PointerArgs* args) { Record('P', cell, *args, false); });
        QObject::connect(&_adapter, &PointerAdapter::PointerMoved, [this](Block* cell, PointerArgs* args) { Record('M', cell, *args, false); });
        QObject::connect(&_adapter, &PointerAdapter::PointerReleased, [this](Block* cell, PointerArgs* args) { Record('R', cell, *args, true); });
    }

    Block* CellFor(char name)
    {
        return name == 'a' ? &_a : name == 'b' ? &_b : nullptr;
    }

    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Kind::Press:
                _adapter.Press(step.button, step.buttons, CellFor(step.cell));
                break;
            case Kind::Move:
                _adapter.Move(step.buttons, CellFor(step.cell));
                break;
            case Kind::Release:
                _adapter.Release(step.button, step.buttons, CellFor(step.cell));
                break;
            case Kind::Reset:
                _adapter.Reset();
                break;
            }
        }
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
        QString line = QStringLiteral("%1%2 %3").arg(QLatin1Char(kind)).arg(cell == &_a ? 'a' : cell == &_b ? 'b' : '-').arg(buttons.isEmpty() ? QStringLiteral("-") : buttons);
        if (release)
            line += QStringLiteral(" first=") + ButtonName(args.InitialPressMouseButton);
        if (args.Handled)
            line += QStringLiteral(" handled");
        _received << line;
    }

    Block _a { 0, 1 };
    Block _b { 1, 1 };
    PointerAdapter _adapter;
    QStringList _received;
};

TEST_P(PointerAdapterTest, DeliversGestureAsHandlersExpect)
{
    Run(GetParam().steps);
    EXPECT_EQ(_received, GetParam().expected) << _received.join(QStringLiteral(" | ")).toStdString();
}

const Case Cases[] = {
    { "LeftClickIsHandledByTheCell", { Press(L, L, 'a'), Release(L, None, 'a') }, { "Pa L handled", "Ra - first=L handled" } },
    { "RightClickIsLeftUnhandled", { Press(R, R, 'a'), Release(R, None, 'a') }, { "Pa R", "Ra - first=R" } },
    { "MiddleClickIsLeftUnhandled", { Press(M, M, 'a'), Release(M, None, 'a') }, { "Pa M", "Ra - first=M" } },
    { "LeftThenRightReleasedInPressOrder",
      { Press(L, L, 'a'), Press(R, L | R, 'a'), Release(L, R, 'a'), Release(R, None, 'a') },
      { "Pa L handled", "Ma LR", "Ma R", "Ra - first=L handled" } },
    { "LeftThenRightReleasedInReverseOrder",
      { Press(L, L, 'a'), Press(R, L | R, 'a'), Release(R, L, 'a'), Release(L, None, 'a') },
      { "Pa L handled", "Ma LR", "Ma L", "Ra - first=L handled" } },
    { "RightThenLeftCarriesRight",
      { Press(R, R, 'a'), Press(L, L | R, 'a'), Release(R, L, 'a'), Release(L, None, 'a') },
      { "Pa R", "Ma LR", "Ma L", "Ra - first=R" } },
    { "PressedCellKeepsThePointer",
      { Press(L, L, 'a'), Move(L, 'b'), Move(L, '-'), Press(R, L | R, 'b'), Release(R, L, '-'), Release(L, None, 'b') },
      { "Pa L handled", "Ma L", "Ma L", "Ma LR", "Ma L", "Ra - first=L handled" } },
    { "HoverNamesTheCellUnderThePointer",
      { Move(None, 'a'), Move(None, 'b'), Move(None, '-') },
      { "Ma -", "Mb -", "M- -" } },
    { "ExtraButtonGesture", { Press(X, X, 'a'), Release(X, None, 'a') }, { "Pa -", "Ra - first=X1" } },
    { "ExtraButtonDuringLeftGestureIsAMove",
      { Press(L, L, 'a'), Press(X, L | X, 'a'), Release(X, L, 'a'), Release(L, None, 'a') },
      { "Pa L handled", "Ma L", "Ma L", "Ra - first=L handled" } },
    { "PressAfterLostReleaseBeginsNewGesture",
      { Press(L, L, 'a'), Press(R, R, 'b'), Release(R, None, 'b') },
      { "Pa L handled", "Pb R", "Rb - first=R" } },
    { "ReleaseOfAGestureBegunElsewhereIsDropped", { Release(L, None, 'a') }, {} },
    { "ResetForgetsTheGestureUnderWay",
      { Press(L, L, 'a'), Reset(), Release(L, None, 'a'), Press(R, R, 'b'), Release(R, None, 'b') },
      { "Pa L handled", "Pb R", "Rb - first=R" } },
};

INSTANTIATE_TEST_SUITE_P(Gestures, PointerAdapterTest, ::testing::ValuesIn(Cases), ::testing::PrintToStringParamName());

}
