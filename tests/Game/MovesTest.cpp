/*
 * Drives a minesweeper game built from text pictures through the fixture, one move at a time, and
 * checks the game state, the mine counter, the cell icons and the log lines each move writes.
 * Pictures use '*' for a mine and '.' for a safe cell, with a newline between rows. Cells are
 * addressed as Cell(x, y) and logged by their index, which is y times the width plus x, so Cell(1,
 * 1) on a 3-wide board is 4. Each switch of a mark steps through Flag = True, ? and False, and
 * only a true flag lowers the counter.
 */
#include "GameFixture.h"
#include "Glyphs.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <string>

namespace Brisko::Testing {
namespace {

using namespace std::chrono_literals;

// The glyphs as strings, so that an expected row of icons is built by joining them.
const QString Flag = Glyphs::Flag.toString();
const QString Exploded = Glyphs::Exploded.toString();
const QString Mine = Glyphs::Mine.toString();
const QString WrongFlag = Glyphs::WrongFlag.toString();
const QString Empty = Glyphs::Counts[0].toString();
const QString One = Glyphs::Counts[1].toString();
const QString Two = Glyphs::Counts[2].toString();

// Log lines carry the time since the game started, so marks before the first uncovered cell and
// moves right after the start are both stamped at zero.
QString Zero(const QString& rest)
{
    return At(Ticks::zero(), rest);
}

class MovesTest : public ::testing::Test, public GameFixture {
protected:
    // Reads the first log file in the fixture's directory as raw text, so that the START line's
    // wall-clock stamp and its CRLF ending can be matched.
    QString LogText()
    {
        QFile log(directory.LogFiles().value(0));
        EXPECT_TRUE(log.open(QIODevice::ReadOnly));
        return QString::fromUtf8(log.readAll());
    }
};

TEST_F(MovesTest, FirstMoveOnAMineLosesAtOnce)
{
    // Mines sit at (0, 0) and (2, 2); flipping the first one ends the game on its very first move.
    NewBoard("*..\n...\n..*");
    EXPECT_TRUE(game.Flip(Cell(0, 0), 0));

    EXPECT_EQ(game.State(), MineSweeperState::Doomed);
    EXPECT_FALSE(game.IsActive());
    for (const auto& cell : game.Blocks())
        EXPECT_TRUE(cell->IsDoomed()) << cell->Index;
    EXPECT_EQ(Icons(), (QStringList { Exploded + "__", "___", "__" + Mine }));
    EXPECT_EQ(Lines(), (QStringList { Zero("START"), Zero("FLIP\t0 success."), Zero("RESULT\tDoomed."), Zero("END") }));

    // In the file, the START line carries a date and a time to the millisecond, ended by CRLF.
    const QRegularExpression start(QStringLiteral(R"(\] START\t\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\r\n)"));
    EXPECT_TRUE(start.match(LogText()).hasMatch()) << "the start line carries the local date and time";
}

TEST_F(MovesTest, StartLineWritesTheTimeWithTheCultureSeparator)
{
    // A copy of the default locale, restored right after the flip so that a failing expectation
    // below cannot leave Finnish as the default for later tests. Finnish writes the time with
    // dots, hence HH.mm.ss in the pattern.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    NewBoard("*..\n...\n..*");
    game.Flip(Cell(0, 0), 0);
    QLocale::setDefault(previous);

    const QRegularExpression start(QStringLiteral(R"(\] START\t\d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.\d{3}\r\n)"));
    EXPECT_TRUE(start.match(LogText()).hasMatch()) << LogText().toStdString();
}

enum class Move { Flip, SwitchFlag, Sweep };

// One row of the script below: the clock advances by wait, then the move is made on (x, y), then
// the result, counter, state and whole log are checked. lines holds only what this move appends.
struct Step {
    Ticks wait;
    Move move;
    std::uint32_t x;
    std::uint32_t y;
    bool result;
    std::int32_t counter;
    MineSweeperState state;
    QStringList lines;
};

// Every refusal writes its reason; marks and refusals before the first uncovered cell neither
// start the game nor the clock, and are logged at zero.
TEST_F(MovesTest, EachMoveWritesOneLineAndRefusalsChangeNothing)
{
    // A single mine in the centre at index 4, so the counter starts at 1.
    NewBoard("...\n.*.\n...");
    const auto ready = MineSweeperState::Ready;
    const auto playing = MineSweeperState::Playing;
    const Ticks none = Ticks::zero();
    // The 5s wait before the first flip is not counted, since START and FLIP are still stamped at
    // zero; the 2s wait after the start is counted.
    const Step steps[] = {
        { none, Move::Sweep, 0, 0, false, 1, ready, { Zero("SWEEP\t0 failed, not flipped.") } },
        { 5s, Move::SwitchFlag, 1, 1, true, 0, ready, { Zero("SWITCHFLAG\t4 success, Flag = True.") } },
        { none, Move::Flip, 1, 1, false, 0, ready, { Zero("FLIP\t4 failed, flagged.") } },
        { none, Move::SwitchFlag, 1, 1, true, 1, ready, { Zero("SWITCHFLAG\t4 success, Flag = ?.") } },
        { none, Move::Flip, 0, 0, true, 1, playing, { Zero("START"), Zero("FLIP\t0 success.") } },
        { 2s, Move::Sweep, 0, 0, false, 1, playing, { At(2s, "SWEEP\t0 failed, need flags.") } },
        { none, Move::Flip, 0, 0, false, 1, playing, { At(2s, "FLIP\t0 failed, already flipped.") } },
        { none, Move::SwitchFlag, 0, 0, false, 1, playing, { At(2s, "SWITCHFLAG\t0 failed, already flipped.") } },
        { none, Move::SwitchFlag, 1, 1, true, 1, playing, { At(2s, "SWITCHFLAG\t4 success, Flag = False.") } },
        { none, Move::SwitchFlag, 1, 1, true, 0, playing, { At(2s, "SWITCHFLAG\t4 success, Flag = True.") } },
        { none, Move::Flip, 1, 0, true, 0, playing, { At(2s, "FLIP\t1 success.") } },
        { none, Move::Flip, 0, 1, true, 0, playing, { At(2s, "FLIP\t3 success.") } },
        { none, Move::Sweep, 0, 0, false, 0, playing, { At(2s, "SWEEP\t0 failed, nothing to sweep.") } },
    };
    QStringList expected;
    for (const Step& step : steps) {
        // Names the step by its last expected line, so that a failure points at the move that
        // caused it.
        SCOPED_TRACE(step.lines.back().toStdString());
        clock.Advance(step.wait);
        Block& cell = Cell(step.x, step.y);
        const bool result = step.move == Move::Flip ? game.Flip(cell, 0)
            : step.move == Move::SwitchFlag         ? game.SwitchFlag(cell)
                                                    : game.Sweep(cell, false, 0);
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(game.CurrentMineCount(), step.counter);
        EXPECT_EQ(game.State(), step.state);
        expected += step.lines;
        // Comparing the whole log after each step also catches a refusal that writes a second line
        // or writes none.
        EXPECT_EQ(Lines(), expected);
    }
    EXPECT_TRUE(game.IsActive());
}

TEST_F(MovesTest, CounterGoesBelowZeroWithMoreFlagsThanMines)
{
    // One mine and three flags: the counter is 1 - 3 = -2, with no floor at zero.
    NewBoard("*..\n...", false);
    for (const std::uint32_t x : { 0u, 1u, 2u })
        game.SwitchFlag(Cell(x, 1));
    EXPECT_EQ(game.CurrentMineCount(), -2);
}

TEST_F(MovesTest, ChordOverWrongFlagsUncoversEveryTargetAndLoses)
{
    // Mines sit at (0, 0), (2, 0) and (3, 2). Cell(1, 1), index 5, touches two mines, and the two
    // wrong flags beside it make the chord run. Switching (3, 2) twice leaves a question mark, so
    // the counter is 3 - 2 = 1.
    NewBoard("*.*.\n....\n...*");
    game.Flip(Cell(1, 1), 0);
    game.SwitchFlag(Cell(1, 0));
    game.SwitchFlag(Cell(0, 1));
    game.SwitchFlag(Cell(3, 2));
    game.SwitchFlag(Cell(3, 2));
    ASSERT_EQ(game.CurrentMineCount(), 1);

    EXPECT_TRUE(game.Sweep(Cell(1, 1), false, 0));

    EXPECT_EQ(game.State(), MineSweeperState::Doomed);
    EXPECT_EQ(game.CurrentMineCount(), 1);
    // The chord uncovers both unflagged mines beside (1, 1) as exploded, the flags it relied on
    // show as wrong, and the question-marked mine at (3, 2) shows as a plain mine.
    EXPECT_EQ(Icons(), (QStringList { Exploded + WrongFlag + Exploded + "_", WrongFlag + Two + Two + "_", Empty + Empty + One + Mine }));
    const QStringList lines = Lines();
    // Only the last three lines are checked; every line is stamped at zero because the clock never
    // advances.
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList { Zero("SWEEP\t5 success."), Zero("RESULT\tDoomed."), Zero("END") }));
}

TEST_F(MovesTest, ChordCompletingTheBoardLogsItsLineBeforeTheResult)
{
    struct Case {
        const char* label;
        const char* picture;
        Position chord;
    };
    // The first chord's last target is a number; the second chord's target floods the rest.
    const Case cases[] = {
        { "won by a number", "*.\n..", { 1, 1 } },
        { "won by its flood", "*..\n...\n...", { 1, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh fixture per case gives each case its own game, clock and log.
        GameFixture fixture;
        fixture.NewBoard(c.picture);
        Block& chord = fixture.Cell(c.chord.x, c.chord.y);
        fixture.game.Flip(chord, 0);
        fixture.game.SwitchFlag(fixture.Cell(0, 0));
        // The flip and the flag are stamped at zero and the sweep after the 3s wait; the result
        // and END must follow the sweep at that same time.
        fixture.clock.Advance(3s);

        EXPECT_TRUE(fixture.game.Sweep(chord, false, 0));

        EXPECT_EQ(fixture.game.State(), MineSweeperState::Win);
        EXPECT_FALSE(fixture.game.IsActive());
        const QString index = QString::number(chord.Index);
        EXPECT_EQ(fixture.Lines(),
            (QStringList { Zero("START"), Zero("FLIP\t" + index + " success."), Zero("SWITCHFLAG\t0 success, Flag = True."),
                At(3s, "SWEEP\t" + index + " success."), At(3s, "RESULT\tWin."), At(3s, "END") }));
    }
}

TEST_F(MovesTest, WinFlagsEveryMineAndKeepsTheCounter)
{
    NewBoard("*...\n....\n....\n...*");
    // Two switches leave a question mark, which does not count, so the counter stays at 2.
    game.SwitchFlag(Cell(0, 0));
    game.SwitchFlag(Cell(0, 0));
    ASSERT_EQ(game.CurrentMineCount(), 2);

    // Index 3 touches no mine and floods every safe cell, winning at once. The win shows both
    // mines as flags without changing the counter.
    EXPECT_TRUE(game.Flip(Cell(3, 0), 0));

    EXPECT_EQ(game.State(), MineSweeperState::Win);
    EXPECT_EQ(game.CurrentMineCount(), 2);
    EXPECT_EQ(Cell(0, 0).Icon(), Flag);
    EXPECT_EQ(Cell(3, 3).Icon(), Flag);
    // mid(2) skips the two SWITCHFLAG lines written before the game started.
    EXPECT_EQ(Lines().mid(2), (QStringList { Zero("START"), Zero("FLIP\t3 success."), Zero("RESULT\tWin."), Zero("END") }));
}

TEST_F(MovesTest, FloodStopsAtAFlagButPassesAQuestionMark)
{
    // The mine sits at (5, 0). On each row, (1, y) gets a question mark and (3, y) a flag, so
    // flipping (0, 0) floods columns 0 to 2, passes the question marks and stops at the flags.
    NewBoard(".....*\n......");
    for (const std::uint32_t y : { 0u, 1u }) {
        game.SwitchFlag(Cell(1, y));
        game.SwitchFlag(Cell(1, y));
        game.SwitchFlag(Cell(3, y));
    }

    game.Flip(Cell(0, 0), 0);

    // The expected icons for each of the two rows: three empty cells, the flag, and the two cells
    // beyond it.
    const QString column = Empty + Empty + Empty + Flag + "__";
    EXPECT_EQ(Icons(), (QStringList { column, column }));
    EXPECT_EQ(game.State(), MineSweeperState::Playing) << "a flag on a safe cell keeps the game going";

    // Two more switches take each flag through ? to False, so a flood can pass them.
    for (const std::uint32_t y : { 0u, 1u }) {
        game.SwitchFlag(Cell(3, y));
        game.SwitchFlag(Cell(3, y));
    }
    // (3, 0) touches no mine and floods on, but (5, 1) lies beside only numbered cells, so it
    // stays covered until it is flipped itself.
    game.Flip(Cell(3, 0), 0);
    EXPECT_EQ(game.State(), MineSweeperState::Playing);
    game.Flip(Cell(5, 1), 0);
    EXPECT_EQ(game.State(), MineSweeperState::Win);
}

// Builds a square picture with one mine at (0, 0); a side of 3 gives "*..\n...\n...".
std::string OneMineInACorner(std::uint32_t side)
{
    std::string row(side, '.');
    std::string picture = "*" + row.substr(1);
    for (std::uint32_t y = 1; y < side; ++y)
        picture += "\n" + row;
    return picture;
}

// A flood crosses the whole board in one move, deeper than any call stack.
TEST_F(MovesTest, OneFlipUncoversALargeBoardAndWins)
{
    // At 1000 per side, one flood covers a million cells.
    for (const std::uint32_t side : { 100u, 1000u }) {
        SCOPED_TRACE(side);
        GameFixture fixture;
        fixture.NewBoard(OneMineInACorner(side), side == 100);
        // A context object for the connections below; each IsFlippedChanged signal adds one to
        // uncovered.
        QObject counter;
        std::int64_t uncovered = 0;
        for (const auto& cell : fixture.game.Blocks())
            QObject::connect(cell.get(), &Block::IsFlippedChanged, &counter, [&] { ++uncovered; });

        // The flip at the centre, index 50 * 100 + 50 = 5050 for side 100, touches no mine and
        // floods all side * side - 1 safe cells.
        EXPECT_TRUE(fixture.game.Flip(fixture.Cell(side / 2, side / 2), 0));

        EXPECT_EQ(uncovered, std::int64_t(side) * side - 1) << "each safe cell uncovered once";
        EXPECT_EQ(fixture.game.State(), MineSweeperState::Win);
        EXPECT_EQ(fixture.Cell(0, 0).Icon(), Flag);
        if (side == 100) {
            EXPECT_EQ(fixture.Lines(), (QStringList { Zero("START"), Zero("FLIP\t5050 success."), Zero("RESULT\tWin."), Zero("END") }));
        }
    }
}


// A cell made outside the board, once flipped, counted as one of the board's covered safe cells, and
// a later flip won a game that was not won.
TEST_F(MovesTest, CellOfAnotherBoardIsRefusedAndChangesNothing)
{
    // One mine at (0, 0) on a board 3 wide and 2 high.
    NewBoard("*..\n...");
    // Built outside the game; all three moves must refuse it and leave the cell, the counter, the
    // state and the log untouched.
    Block stray(5, 1);
    EXPECT_FALSE(game.Flip(stray, 0));
    EXPECT_FALSE(game.SwitchFlag(stray));
    EXPECT_FALSE(game.Sweep(stray, false, 0));
    EXPECT_FALSE(stray.IsFlipped());
    EXPECT_EQ(stray.IsFlagged(), false);
    EXPECT_EQ(game.CurrentMineCount(), 1);
    EXPECT_EQ(game.State(), MineSweeperState::Ready);
    EXPECT_TRUE(Lines().isEmpty());

    // The flood leaves (0, 1) covered: the game goes on.
    game.Flip(Cell(2, 0), 0);
    EXPECT_EQ(game.State(), MineSweeperState::Playing);
    EXPECT_FALSE(Cell(0, 1).IsFlipped());
}

}
}
