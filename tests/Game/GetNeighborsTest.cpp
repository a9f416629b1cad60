/*
 * Checks GetNeighbors on boards of several shapes. It pins the exact order for each kind of place
 * (corner, edge, inside, and the narrow 2-wide and 2-high boards). It compares the set found with
 * a brute-force scan of every cell's surroundings. Indexes or places off the board must throw
 * std::out_of_range.
 */
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace Brisko::Testing {
namespace {

using Places = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Places NeighborsOf(const GameFixture& fixture, std::uint32_t x, std::uint32_t y)
{
    Places places;
    // Turns each neighbour's index back into x and y using the board width: index 5 on a 3-wide
    // board is (2, 1).
    for (const Block* cell : fixture.game.GetNeighbors(fixture.Cell(x, y).Index))
        places.emplace_back(std::uint32_t(cell->Index) % fixture.game.Width(), std::uint32_t(cell->Index) / fixture.game.Width());
    return places;
}

std::string Board(std::uint32_t width, std::uint32_t height)
{
    // The picture has one mine in the top-left corner, since CreateMap lays at least one.
    std::string picture;
    for (std::uint32_t y = 0; y < height; ++y)
        picture += (y == 0 ? "*" : "\n.") + std::string(width - 1, '.');
    return picture;
}

TEST(GetNeighborsTest, ListsTheNeighboursInTheirFixedOrder)
{
    // Inside the board, the order runs along the row above from left to right, then left and
    // right, then the row below. Cells on an edge follow another walk (in the top row the right
    // neighbour comes last), and each case pins it.
    const struct {
        const char* label;
        std::uint32_t width, height, x, y;
        Places expected;
    } cases[] = {
        { "top-left", 4, 3, 0, 0, { { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        { "top-right", 4, 3, 3, 0, { { 2, 0 }, { 2, 1 }, { 3, 1 } } },
        { "top row", 4, 3, 1, 0, { { 0, 0 }, { 0, 1 }, { 1, 1 }, { 2, 1 }, { 2, 0 } } },
        { "bottom-left", 4, 3, 0, 2, { { 0, 1 }, { 1, 1 }, { 1, 2 } } },
        { "bottom-right", 4, 3, 3, 2, { { 2, 2 }, { 2, 1 }, { 3, 1 } } },
        { "bottom row", 4, 3, 2, 2, { { 1, 2 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 } } },
        { "left column", 4, 3, 0, 1, { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 0, 2 } } },
        { "right column", 4, 3, 3, 1, { { 3, 0 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 3, 2 } } },
        { "inside", 4, 3, 2, 1, { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 1, 1 }, { 3, 1 }, { 1, 2 }, { 2, 2 }, { 3, 2 } } },
        { "2 x 2 top-left", 2, 2, 0, 0, { { 1, 0 }, { 0, 1 }, { 1, 1 } } },
        { "2 x 2 top-right", 2, 2, 1, 0, { { 0, 0 }, { 0, 1 }, { 1, 1 } } },
        { "2 x 2 bottom-left", 2, 2, 0, 1, { { 0, 0 }, { 1, 0 }, { 1, 1 } } },
        { "2 x 2 bottom-right", 2, 2, 1, 1, { { 0, 1 }, { 0, 0 }, { 1, 0 } } },
        { "2 wide, left column", 2, 4, 0, 2, { { 0, 1 }, { 1, 1 }, { 1, 2 }, { 1, 3 }, { 0, 3 } } },
        { "2 wide, right column", 2, 4, 1, 1, { { 1, 0 }, { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 2 } } },
        { "2 high, top row", 4, 2, 2, 0, { { 1, 0 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 0 } } },
        { "2 high, bottom row", 4, 2, 1, 1, { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 1 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameFixture fixture;
        fixture.NewBoard(Board(c.width, c.height), false);
        EXPECT_EQ(NeighborsOf(fixture, c.x, c.y), c.expected);
    }
}

TEST(GetNeighborsTest, FindsExactlyTheCellsAroundEveryCell)
{
    for (const auto& [width, height] : { std::pair { 2u, 2u }, { 2u, 5u }, { 5u, 2u }, { 6u, 4u } }) {
        GameFixture fixture;
        fixture.NewBoard(Board(width, height), false);
        for (std::uint32_t y = 0; y < height; ++y) {
            for (std::uint32_t x = 0; x < width; ++x) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << " at " << x << ", " << y);
                std::set<std::pair<std::uint32_t, std::uint32_t>> around;
                // The loops test for 0 before subtracting, so the unsigned y - 1 never wraps, and
                // they stop at the last row or column.
                for (std::uint32_t ny = y == 0 ? 0 : y - 1; ny <= std::min(y + 1, height - 1); ++ny) {
                    for (std::uint32_t nx = x == 0 ? 0 : x - 1; nx <= std::min(x + 1, width - 1); ++nx) {
                        if (nx != x || ny != y)
                            around.emplace(nx, ny);
                    }
                }
                const Places found = NeighborsOf(fixture, x, y);
                // Comparing sizes as well as sets catches a neighbour listed twice, which the set
                // would hide.
                EXPECT_EQ(found.size(), around.size()) << "no cell listed twice";
                EXPECT_EQ(std::set(found.begin(), found.end()), around);
            }
        }
    }
}

TEST(GetNeighborsTest, PlacesOutsideTheBoardAreErrors)
{
    MineSweeper game;
    // Before any CreateMap there is no board, so even index 0 is out of range.
    EXPECT_THROW(game.GetNeighbors(0), std::out_of_range) << "no board yet";
    game.CreateMap(3, 2, 1, false);
    // A 3 x 2 board has indexes 0 to 5, and GetBlock(2, 1) is 1 x 3 + 2 = 5.
    EXPECT_THROW(game.GetNeighbors(6), std::out_of_range);
    EXPECT_THROW(game.GetNeighbors(-1), std::out_of_range);
    EXPECT_THROW(game.GetBlock(0, 2), std::out_of_range);
    EXPECT_EQ(game.GetBlock(2, 1).Index, 5);
}

}
}
