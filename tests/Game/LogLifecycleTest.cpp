/*
 * Follows a game's log file through each way a board can end: a new board, Dispose, a board
 * created without logging, and logs that cannot be opened or written. Each fixture runs in its own
 * temporary directory, so LogFiles shows only that test's logs, oldest first. What happens to the
 * old log depends on whether it had moves and whether its game had finished. Tests using
 * FileSizeLimit are built only on Unix.
 */
#include "FileSizeLimit.h"
#include "GameFixture.h"

#include "Logger.h"

#include <QFile>
#include <gtest/gtest.h>

namespace Brisko::Testing {
namespace {

using namespace std::chrono_literals;

// A file that cannot be opened gives an empty array without failing the test.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Mixing in GameFixture lets each TEST_F body use game, clock, directory and NewBoard directly.
class LogLifecycleTest : public ::testing::Test, public GameFixture {};

TEST_F(LogLifecycleTest, NewBoardAbandonsAGameInPlayAtItsTime)
{
    NewBoard("*..\n...");
    game.Flip(Cell(2, 1), 0);
    clock.Advance(7s);

    NewBoard("*..\n...");

    const QStringList files = directory.LogFiles();
    ASSERT_EQ(files.size(), 2);
    // The ABORT line carries the elapsed time the clock had reached, 7 s, when the new board
    // replaced the game.
    EXPECT_EQ(EventLines(files[0]).back(), At(7s, "ABORT\tCreate new game."));
    // The new board's log has no event lines yet, not even START, because nothing has been played
    // on it.
    EXPECT_TRUE(EventLines(files[1]).isEmpty());
}

TEST_F(LogLifecycleTest, NewBoardDeletesALogWithoutMoves)
{
    NewBoard("*..\n...");
    const QByteArray first = Content(directory.LogFiles().value(0));
    NewBoard("*...\n....");
    const QStringList files = directory.LogFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_NE(Content(files[0]), first) << "the one log left is the new board's";
}

TEST_F(LogLifecycleTest, NewBoardLeavesAFinishedLogAsItIs)
{
    NewBoard("*..\n...");
    // Flipping the mine at (0, 0) ends the game, so its log is finished before the next board.
    game.Flip(Cell(0, 0), 0);
    const QString finished = directory.LogFiles().value(0);
    const QByteArray content = Content(finished);

    NewBoard("*..\n...");

    EXPECT_EQ(Content(finished), content);
    EXPECT_EQ(directory.LogFiles().size(), 2);
}

TEST_F(LogLifecycleTest, BoardWithoutLoggingFinishesTheOpenLogAndLogsNothing)
{
    NewBoard("*..\n...");
    game.SwitchFlag(Cell(1, 0));
    NewBoard("*..\n...", false);
    // These moves are on the unlogged board and must leave the one log as it stood after its ABORT
    // line.
    game.Flip(Cell(2, 1), 0);
    game.Flip(Cell(0, 0), 0);

    ASSERT_EQ(directory.LogFiles().size(), 1);
    EXPECT_EQ(Lines(), (QStringList { At(0s, "SWITCHFLAG\t1 success, Flag = True."), At(0s, "ABORT\tCreate new game.") }));
}

TEST_F(LogLifecycleTest, DisposeAbandonsOnlyAnUnfinishedLog)
{
    {
        GameFixture unfinished;
        unfinished.NewBoard("*..\n...");
        unfinished.game.Flip(unfinished.Cell(2, 1), 0);
        unfinished.clock.Advance(3s);
        unfinished.game.Dispose();
        EXPECT_EQ(unfinished.Lines().back(), At(3s, "ABORT\tWindow closed."));
    }
    {
        GameFixture empty;
        empty.NewBoard("*..\n...");
        empty.game.Dispose();
        EXPECT_TRUE(empty.directory.LogFiles().isEmpty());
    }
    {
        GameFixture finished;
        finished.NewBoard("*..\n...");
        finished.game.Flip(finished.Cell(0, 0), 0);
        const QByteArray content = Content(finished.directory.LogFiles().value(0));
        finished.game.Dispose();
        EXPECT_EQ(Content(finished.directory.LogFiles().value(0)), content);
    }
}

// A log that cannot be opened must not leave the game half reset.
TEST_F(LogLifecycleTest, BoardWhoseLogCannotBeOpenedIsReadyWithoutALog)
{
    NewBoard("*..\n...", false);
    game.Flip(Cell(2, 1), 0);
    clock.Advance(5s);
    // A plain file named save stands where the log directory would be created, so opening the next
    // log fails.
    QFile blocker(directory.Path() + QStringLiteral("/save"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the log directory belongs";
    blocker.close();

    const BoardPicture board("*..\n...");
    random.Lay(board);
    EXPECT_THROW(game.CreateMap(board.width, board.height, 1, true), LogError);

    EXPECT_EQ(game.State(), MineSweeperState::Ready);
    EXPECT_TRUE(game.IsActive());
    // Five seconds passed on the old game, yet the elapsed time reads 0: the failed CreateMap
    // still reset the stopwatch.
    game.OnTimerTick();
    EXPECT_EQ(game.ElapsedSeconds(), 0);
    EXPECT_TRUE(game.Flip(Cell(2, 1), 0));
    EXPECT_EQ(game.State(), MineSweeperState::Playing);
}

#ifdef Q_OS_UNIX
// A log that fails during a move must not cut the move short.
TEST_F(LogLifecycleTest, MoveWhoseLogFailsCompletesAndReportsIt)
{
    NewBoard("*..\n...");
    game.Flip(Cell(2, 1), 0);
    game.Flip(Cell(1, 0), 0);
    {
        // The log's result then cannot be written.
        const FileSizeLimit limit(Content(directory.LogFiles().value(0)).size());
        EXPECT_THROW(game.Flip(Cell(0, 1), 0), LogError);
    }

    // The move completed even though its logging failed: the game is won and the remaining mine at
    // (0, 0) got its flag.
    EXPECT_EQ(game.State(), MineSweeperState::Win);
    EXPECT_FALSE(game.IsActive());
    EXPECT_TRUE(Cell(0, 1).IsFlipped());
    EXPECT_EQ(Cell(0, 0).IsFlagged(), true);

    NewBoard("*..\n...");
    game.Flip(Cell(1, 0), 0);
    EXPECT_EQ(EventLines(directory.LogFiles().value(1)), (QStringList { At(0s, "START"), At(0s, "FLIP\t1 success.") }))
        << "the next game logs again";
}

// A log given up after a failed write was dropped as it stood: unfinished, or with only its first
// two lines.
TEST(LogLifecycle, LogThatFailedAWriteIsAbandonedWithItsGame)
{
    struct {
        const char* label;
        bool moveBefore;
        bool endedByNewBoard;
        QStringList kept; // empty when the log is deleted
    } const cases[] = {
        {"first move failed, window closed", false, false, {}},
        {"first move failed, new board", false, true, {}},
        {"later move failed, window closed", true, false,
         {At(0s, "SWITCHFLAG\t1 success, Flag = True."), At(0s, "ABORT\tWindow closed.")}},
        {"later move failed, new board", true, true,
         {At(0s, "SWITCHFLAG\t1 success, Flag = True."), At(0s, "ABORT\tCreate new game.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameFixture fixture;
        fixture.NewBoard("*..\n...");
        const QString log = fixture.directory.LogFiles().value(0);
        if (c.moveBefore)
            fixture.game.SwitchFlag(fixture.Cell(1, 0));
        {
            // The limit is the log's size at this point, after any SWITCHFLAG line, so that line
            // survives while the FLIP cannot be written.
            const FileSizeLimit limit(Content(log).size());
            EXPECT_THROW(fixture.game.Flip(fixture.Cell(2, 1), 0), LogError);
        }
        EXPECT_NO_THROW(fixture.game.Flip(fixture.Cell(0, 1), 0)) << "the game goes on without its log";
        if (c.endedByNewBoard)
            fixture.NewBoard("*..\n...", false);
        else
            fixture.game.Dispose();

        if (c.kept.isEmpty())
            EXPECT_FALSE(QFile::exists(log));
        else
            EXPECT_EQ(EventLines(log), c.kept);
    }
}
#endif

}
}
