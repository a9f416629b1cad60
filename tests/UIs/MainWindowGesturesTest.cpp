/*
 * Drives the real main window with the same step lists as the rule tests. Each step is sent as a
 * Qt mouse event to the board, and its effects are read back from the game log and the face
 * button. The fixture builds a sandboxed 9 by 9 game and starts it by left-clicking one numbered
 * cell. It then notes how many moves are logged and which face shows, so that only the case's own
 * effects count. After every step, RecordEffects appends the new logged moves and any face change,
 * which keeps the effects in their real order.
 */
#include "Block.h"
#include "MainWindowFixture.h"
#include "PointerSteps.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>
#include <vector>

using namespace Brisko;
using namespace Brisko::UIs;
using namespace Brisko::UIs::Testing;

namespace {

// Same shape as the rule test's click: the button is held after the press, and nothing is held
// after the release.
std::vector<PointerStep> Click(Qt::MouseButton button, char cell)
{
    return {Press(button, button, cell), Release(button, None, cell)};
}

// Appends the right list to a copy of the left one.
std::vector<PointerStep> operator+(std::vector<PointerStep> first, const std::vector<PointerStep>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// A gesture as Qt delivers it to the board of a game under way, over a covered cell 'c', an
/// uncovered one 'u', or outside the cells '-', and what it shows, in order: the moves of the game
/// log with their cell ("FLIP c") and every change of the face ("tense", "smile").
struct Case {
    const char* name;
    std::vector<PointerStep> steps;
    QStringList effects;
};

// Gives the instance names used by PrintToStringParamName.
void PrintTo(const Case& given, std::ostream* out)
{
    *out << given.name;
}

// Move, and any kind other than press or release, become a mouse move; Run rejects Reset before it
// gets here.
QEvent::Type EventOf(PointerStep::Kind kind)
{
    switch (kind) {
    case PointerStep::Kind::Press:
        return Down;
    case PointerStep::Kind::Release:
        return Up;
    default:
        return Over;
    }
}

// The main window's own gesture handlers, reached through the board and its pointer adapter.
class MainWindowGestureTable : public ::testing::TestWithParam<Case> {
protected:
    MainWindowGestureTable()
    {
        // _covered is the first cell with a positive value, which Mine's test (value below zero)
        // does not match; _uncovered is a second such cell, flipped here, which starts the game
        // and its log.
        _covered = _window.SafeNumber();
        _uncovered = _window.Find([this](const Block& cell) { return cell.Value > 0 && cell.Index != _covered; });
        _window.Click(_uncovered, L);
        // This baseline keeps the opening click out of the case's effects.
        _seenMoves = Moves(Sandbox::Log()).size();
        _seenFace = _window.Face();
    }

    void Run(const std::vector<PointerStep>& steps)
    {
        for (const PointerStep& step : steps) {
            // The window offers no event for a gesture reset, so a Reset step cannot be played
            // here.
            ASSERT_NE(step.kind, PointerStep::Kind::Reset) << "the window resets its gesture only at a new game";
            _window.Mouse(EventOf(step.kind), PointOf(step.cell), step.button, step.buttons);
            RecordEffects();
        }
    }

    // Declared before _window, so the working directory and its settings file exist when the
    // window is built: difficulty 3, a 9 by 9 board and a count of 10.
    Sandbox _sandbox{Settings(3, 9, 9, 10)};
    Window _window;
    QStringList _effects;

private:
    QPoint PointOf(char cell)
    {
        // (-1, -1) lies off every cell slot, for gestures begun outside the cells.
        if (cell == '-')
            return {-1, -1};
        return Window::Centre(cell == 'c' ? _covered : _uncovered, _window.Columns());
    }

    void RecordEffects()
    {
        // The log is reread after each step, and only entries past _seenMoves are new; any cell
        // other than _covered is named 'u'.
        const std::vector<LoggedMove> moves = Moves(Sandbox::Log());
        for (std::size_t index = _seenMoves; index < moves.size(); ++index) {
            const auto& [tag, cell] = moves[index];
            _effects << QStringLiteral("%1 %2").arg(QString::fromStdString(tag)).arg(cell == _covered ? 'c' : 'u');
        }
        _seenMoves = moves.size();
        // A face change is recorded after the same step's moves; a face other than tense or smile
        // appears as its own text.
        if (_window.Face() != _seenFace)
            _effects << FaceName(_seenFace = _window.Face());
    }

    static QString FaceName(const QString& face)
    {
        return face == Tense ? QStringLiteral("tense") : face == Smile ? QStringLiteral("smile") : face;
    }

    int _covered = 0;
    int _uncovered = 0;
    std::size_t _seenMoves = 0;
    QString _seenFace;
};

TEST_P(MainWindowGestureTable, GestureMakesItsMovesAndFaces)
{
    Run(GetParam().steps);
    // Comparing the joined texts prints the whole sequence on a mismatch.
    const auto text = [](const QStringList& effects) { return effects.join(QStringLiteral(" | ")).toStdString(); };
    EXPECT_EQ(text(_effects), text(GetParam().effects));
    // Every gesture must leave the face back at smile.
    EXPECT_EQ(_window.Face(), Smile);
}

const std::vector<PointerStep> LeftThenRightChord = {Press(L, L, 'u'), Press(R, L | R, 'u'), Release(L, R, 'u'), Release(R, None, 'u')};

// Unlike the rule test, moves that do nothing leave no entry, so the extra button shows nothing.
// Presses dragged off a cell act where they began.
const Case Cases[] = {
    {"LeftClickOnACoveredCellFlips", Click(L, 'c'), {"tense", "FLIP c", "smile"}},
    {"LeftClickOnAnUncoveredCellFlipsWithoutTension", Click(L, 'u'), {"FLIP u"}},
    {"RightClickMarks", Click(R, 'c'), {"SWITCHFLAG c"}},
    {"MiddleClickSweepsAnyCell", Click(M, 'u'), {"tense", "SWEEP u", "smile"}},
    {"ExtraButtonMakesNoMove", Click(X, 'c'), {}},
    {"LeftPressDraggedOffFlipsWhereItBegan", {Press(L, L, 'c'), Move(L, 'u'), Release(L, None, 'u')},
     {"tense", "FLIP c", "smile"}},
    {"RightPressDraggedOffMarksWhereItBegan", {Press(R, R, 'c'), Move(R, 'u'), Release(R, None, 'u')}, {"SWITCHFLAG c"}},
    {"LeftThenRightSweepsOnce", LeftThenRightChord, {"SWEEP u"}},
    {"LeftThenRightReleasedInReverseOrderSweepsOnce",
     {Press(L, L, 'c'), Press(R, L | R, 'c'), Release(R, L, 'c'), Release(L, None, 'c')}, {"tense", "SWEEP c", "smile"}},
    {"RightThenLeftSweepsOnce", {Press(R, R, 'u'), Press(L, L | R, 'u'), Release(R, L, 'u'), Release(L, None, 'u')},
     {"SWEEP u"}},
    {"RightThenLeftReleasedInReverseOrderSweepsOnce",
     {Press(R, R, 'u'), Press(L, L | R, 'u'), Release(L, R, 'u'), Release(R, None, 'u')}, {"SWEEP u"}},
    {"ChordSweepsWhereItBegan", {Press(L, L, 'u'), Move(L, 'c'), Press(R, L | R, 'c'), Release(R, L, 'c'), Release(L, None, 'c')},
     {"SWEEP u"}},
    {"MiddleHeldWhileLeftClicksSweeps", {Press(M, M, 'c'), Press(L, L | M, 'c'), Release(L, M, 'c'), Release(M, None, 'c')},
     {"tense", "SWEEP c", "smile"}},
    {"LeftClickRightAfterAChordOnlyReArms", LeftThenRightChord + Click(L, 'c') + Click(R, 'c'),
     {"SWEEP u", "tense", "smile", "SWITCHFLAG c"}},
    {"RightClickRightAfterAChordOnlyReArms", LeftThenRightChord + Click(R, 'c') + Click(R, 'c'), {"SWEEP u", "SWITCHFLAG c"}},
    {"PointerMoveAfterAChordReArms", LeftThenRightChord + std::vector<PointerStep>{Move(None, 'c')} + Click(L, 'c'),
     {"SWEEP u", "tense", "FLIP c", "smile"}},
    {"MiddleClickAfterAChordSweeps", LeftThenRightChord + Click(M, 'c'), {"SWEEP u", "tense", "SWEEP c", "smile"}},
    {"GestureBegunOutsideTheCellsMakesNoMove", {Press(L, L, '-'), Move(L, 'c'), Release(L, None, 'c')}, {}},
};

// Each Case becomes one test, named by its name field.
INSTANTIATE_TEST_SUITE_P(Gestures, MainWindowGestureTable, ::testing::ValuesIn(Cases), ::testing::PrintToStringParamName());

}
