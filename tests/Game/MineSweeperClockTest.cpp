/*
 * Tests MineSweeper's elapsed-time display using GameFixture's game, clock, directory, NewBoard
 * and Cell. Most tests move the fixture's clock with Advance and call OnTimerTick themselves to
 * sample it, then check ElapsedSeconds and the ElapsedSecondsChanged signal. The last test instead
 * lets the game's own timer tick inside the event loop.
 */
#include "GameFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace Brisko::Testing {
namespace {

using namespace std::chrono_literals;

class MineSweeperClockTest : public ::testing::Test, public GameFixture {};

TEST_F(MineSweeperClockTest, NewGameObjectHasNoBoard)
{
    EXPECT_EQ(game.State(), MineSweeperState::None);
    EXPECT_FALSE(game.IsActive());
    EXPECT_EQ(game.CurrentMineCount(), 0);
    EXPECT_EQ(game.ElapsedSeconds(), 0);
    EXPECT_TRUE(game.Blocks().empty());
    EXPECT_TRUE(directory.LogFiles().isEmpty());
}

TEST_F(MineSweeperClockTest, ShowsTheTotalWholeSeconds)
{
    NewBoard("*..\n...", false);
    // Uncovering a cell that is not a mine starts the clock.
    game.Flip(Cell(2, 1), 0);
    const struct {
        Ticks total;
        std::int32_t shown;
    } readings[] = { { 900ms, 0 }, { 1000ms, 1 }, { 61500ms, 61 }, { 75900ms, 75 } };
    Ticks elapsed {};
    for (const auto& reading : readings) {
        // The readings are totals, so the clock moves only by the difference since the last one.
        clock.Advance(reading.total - elapsed);
        elapsed = reading.total;
        game.OnTimerTick();
        EXPECT_EQ(game.ElapsedSeconds(), reading.shown) << reading.total.count();
    }
}

TEST_F(MineSweeperClockTest, TicksNotifyOnlyWhenTheShownSecondChanges)
{
    NewBoard("*..\n...", false);
    QSignalSpy shown(&game, &MineSweeper::ElapsedSecondsChanged);
    clock.Advance(3s);
    game.OnTimerTick();
    EXPECT_EQ(shown.count(), 0) << "the clock stands until the first uncovered cell";

    game.Flip(Cell(2, 1), 0);
    // Totals of 400, 800, 1200 and 1600ms: the shown value changes only at 1200ms, so just one
    // signal fires.
    for (const Ticks step : { 400ms, 400ms, 400ms, 400ms }) {
        clock.Advance(step);
        game.OnTimerTick();
    }
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), 1);

    game.Flip(Cell(0, 0), 0);
    clock.Advance(10s);
    game.OnTimerTick();
    EXPECT_EQ(shown.count(), 1) << "the clock stops at the loss";

    // A new board keeps the old value until the next tick resets it to 0; the 2s advance before
    // any flip does not move it.
    NewBoard("*..\n...", false);
    EXPECT_EQ(game.ElapsedSeconds(), 1) << "the shown value follows at the next tick";
    game.OnTimerTick();
    clock.Advance(2s);
    game.OnTimerTick();
    EXPECT_EQ(game.ElapsedSeconds(), 0);
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(MineSweeperClockTest, TimerRunsFromConstructionUntilDispose)
{
    NewBoard("*..\n...", false);
    game.Flip(Cell(2, 1), 0);
    QSignalSpy shown(&game, &MineSweeper::ElapsedSecondsChanged);
    clock.Advance(4s);
    // wait runs the event loop, so the game's own timer delivers the tick here without a call to
    // OnTimerTick.
    ASSERT_TRUE(shown.wait(2000));
    EXPECT_EQ(game.ElapsedSeconds(), 4);

    game.Dispose();
    clock.Advance(4s);
    EXPECT_FALSE(shown.wait(600)) << "no tick follows Dispose";
    EXPECT_EQ(game.ElapsedSeconds(), 4);
}

}
}
