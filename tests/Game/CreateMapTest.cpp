/*
 * Checks how CreateMap sizes a board, lays its mines and counts each cell's neighbouring mines,
 * and that a board it refuses leaves the running game untouched. Sizes and counts come straight
 * from MineSweeper, pictures go through GameFixture, and one test scripts the random source by
 * hand to force a repeated draw.
 */
#include "GameFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Brisko::Testing {
namespace {

// Returns the cell values in board order, with -1 for a mine, so a whole board can be compared at
// once.
std::vector<int> Values(const MineSweeper& game)
{
    std::vector<int> values;
    for (const auto& cell : game.Blocks())
        values.push_back(cell->Value);
    return values;
}

TEST(CreateMapTest, RaisesTheSizeAndCapsTheMines)
{
    // From the rows: each side is raised to at least 2 and the mine count to at least 1, then
    // capped at (width - 1) x (height - 1). For example, 9 x 9 with 100 mines gives 8 x 8 = 64,
    // and 2 x 2 allows only 1.
    const struct {
        std::uint32_t width, height, count;
        std::uint32_t madeWidth, madeHeight, mines;
    } cases[] = {
        { 0, 0, 0, 2, 2, 1 },
        { 1, 5, 3, 2, 5, 3 },
        { 0, 2, 10, 2, 2, 1 },
        { 30, 16, 0, 30, 16, 1 },
        { 9, 9, 100, 9, 9, 64 },
        { 100, 100, 9801, 100, 100, 9801 },
    };
    // One game is reused across the rows, so each CreateMap must replace the previous board
    // entirely.
    MineSweeper game;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " / " << c.count);
        EXPECT_TRUE(game.CreateMap(c.width, c.height, c.count, false));

        EXPECT_EQ(game.Width(), c.madeWidth);
        EXPECT_EQ(game.Height(), c.madeHeight);
        EXPECT_EQ(game.MineCount(), c.mines);
        EXPECT_EQ(game.CurrentMineCount(), std::int32_t(c.mines));
        EXPECT_EQ(game.State(), MineSweeperState::Ready);
        EXPECT_TRUE(game.IsActive());
        ASSERT_EQ(game.Blocks().size(), std::size_t(c.madeWidth) * c.madeHeight);
        const std::vector<int> values = Values(game);
        EXPECT_EQ(std::count(values.begin(), values.end(), -1), c.mines);
        for (const auto& cell : game.Blocks()) {
            // A cell's Index is its position in Blocks, found here by pointer arithmetic on the
            // vector's storage.
            ASSERT_EQ(cell->Index, &cell - game.Blocks().data());
            if (cell->Value == -1)
                continue;
            const auto neighbors = game.GetNeighbors(cell->Index);
            EXPECT_EQ(cell->Value, std::count_if(neighbors.begin(), neighbors.end(), [](const Block* n) { return n->Value == -1; }))
                << "cell " << cell->Index;
        }
    }
}

TEST(CreateMapTest, CountsTheMinesAroundEveryCell)
{
    const struct {
        const char* picture;
        std::vector<int> values;
    } cases[] = {
        { "*..\n...\n..*", { -1, 1, 0, 1, 2, 1, 0, 1, -1 } },
        { "*.\n..\n.*", { -1, 1, 2, 2, 1, -1 } },
        { "....\n.**.\n....", { 1, 2, 2, 1, 1, -1, -1, 1, 1, 2, 2, 1 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameFixture fixture;
        fixture.NewBoard(c.picture, false);
        EXPECT_EQ(Values(fixture.game), c.values);
    }
}

TEST(CreateMapTest, AMineDrawnOnAMineIsDrawnAgain)
{
    std::vector<std::uint32_t> draws { 1, 0, 1, 0, 0, 1 };
    // Draws come in pairs, x then y: (1, 0) twice, then (0, 1). The second pair lands on a mine
    // already laid and must be drawn again, and every scripted draw gets used.
    MineSweeper game([&draws](std::uint32_t) {
        const std::uint32_t draw = draws.front();
        draws.erase(draws.begin());
        return draw;
    }, {});
    game.CreateMap(3, 3, 2, false);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(Values(game), (std::vector<int> { 2, -1, 1, -1, 2, 1, 1, 1, 0 }));
}

TEST(CreateMapTest, RefusesABoardItCannotHoldBeforeAnythingChanges)
{
    GameFixture fixture;
    fixture.NewBoard("*..\n...");
    MineSweeper& game = fixture.game;
    // The flip puts the game in Playing and writes a move to the log, the state the refused boards
    // must not disturb.
    game.Flip(fixture.Cell(2, 1), 0);
    const Block* firstCell = game.Blocks().front().get();
    QSignalSpy counter(&game, &MineSweeper::CurrentMineCountChanged);
    QSignalSpy state(&game, &MineSweeper::StateChanged);
    const std::uint32_t most = std::numeric_limits<std::uint32_t>::max();

    const struct {
        std::uint32_t width, height;
    } cases[] = { { 4097, 4096 }, { 2, 1u << 31 }, { 65536, 65536 }, { most, most } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_THROW(game.CreateMap(c.width, c.height, 1, true), std::invalid_argument);
    }

    EXPECT_EQ(game.Width(), 3u);
    EXPECT_EQ(game.Height(), 2u);
    EXPECT_EQ(game.MineCount(), 1u);
    EXPECT_EQ(game.Blocks().front().get(), firstCell);
    EXPECT_EQ(game.State(), MineSweeperState::Playing);
    EXPECT_EQ(counter.count() + state.count(), 0);
    ASSERT_EQ(fixture.directory.LogFiles().size(), 1);
    EXPECT_EQ(fixture.Lines().size(), 2) << "the game's log goes on untouched";
}

}
}
