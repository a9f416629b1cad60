#include "BoardMemory.h"
#include "BoardSizes.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Brisko;
using namespace Brisko::UIs;

namespace {

constexpr std::uint64_t MiB = 1ull << 20;
constexpr std::uint64_t GiB = 1ull << 30;
constexpr std::uint64_t None = Platform::MemoryLimits::None;
constexpr std::uint64_t Largest = 4096 * 4096;
constexpr std::uint32_t Most = UINT32_MAX;

TEST(BoardSizesTest, ABoardIsPlayedOnlyWithinTheGamesCapTheWindowsReachAndTheMemoryLimits)
{
    const std::string cap = "it has more than the 16777216 cells a game can hold";
    // The address space that the program holds beyond what it uses.
    constexpr std::uint64_t Reserved = 128 * MiB;
    struct {
        std::uint32_t Width;
        std::uint32_t Height;
        std::uint64_t Previous;
        Platform::MemoryLimits Memory;
        std::string Refusal;
    } const cases[] = {
        {4096, 4096, 0, {8 * GiB, None, None}, ""},
        // Building a new board holds the previous board's cells too: twice as much at this size.
        {4096, 4096, Largest, {8 * GiB, None, None},
         "it would take about 7.6 GiB, more than the 4 GiB that is half of this machine's 8 GiB of memory"},
        {4096, 4096, Largest, {16 * GiB, None, None}, ""},
        // The address-space limit is the program's own, less the stacks and heap areas it reserves.
        {4096, 4096, 81, {24 * GiB, 6 * GiB, None}, ""},
        {4096, 4096, 81, {24 * GiB, 4 * GiB, None}, ""},
        {4096, 4096, 81, {24 * GiB, 3584 * MiB, None},
         "it would take about 3.9 GiB, more than the 3.3 GiB that the address-space limit of 3.5 GiB set for this program leaves it"},
        {1000, 1000, 0, {24 * GiB, 600 * MiB, None}, ""},
        {1000, 1000, 0, {24 * GiB, 400 * MiB, None},
         "it would take about 0.3 GiB, more than the 0.2 GiB that the address-space limit of 0.4 GiB set for this program leaves it"},
        // The need is rounded up and the room down, so that the two never read alike.
        {1000, 1000, 0, {24 * GiB, Reserved + EstimatedPeakBytes(1000 * 1000, 0) - 1, None},
         "it would take about 0.3 GiB, more than the 0.2 GiB that the address-space limit of 0.4 GiB set for this program leaves it"},
        // The fallback board is played under any limit: the program cannot do with less.
        {9, 9, 0, {24 * GiB, 100 * MiB, None}, ""},
        {9, 10, 0, {24 * GiB, 100 * MiB, None},
         "it would take about 0.1 GiB, more than the 0 GiB that the address-space limit of 0.1 GiB set for this program leaves it"},
        {4096, 4096, 81, {24 * GiB, 7 * GiB, 6 * GiB},
         "it would take about 3.9 GiB, more than the 3 GiB that is half of the memory limit of 6 GiB set for this program's control group"},
        {4096, 4096, 81, {8 * GiB, 16 * GiB, 32 * GiB}, ""},
        {1000, 1000, 81, {1 * GiB, None, None}, ""},
        {1000, 1000, 0, {None, None, 512 * MiB},
         "it would take about 0.3 GiB, more than the 0.2 GiB that is half of the memory limit of 0.5 GiB set for this program's control group"},
        {2000, 2000, 0, {1 * GiB, None, None},
         "it would take about 1 GiB, more than the 0.5 GiB that is half of this machine's 1 GiB of memory"},
        // No limit known: the game's own cap still holds.
        {4096, 4096, Largest, {None, None, None}, ""},
        {4097, 4096, 0, {None, None, None}, cap},
        // A side below 2 is raised to 2 before the cells are counted, as the game does.
        {0, 10000000, 0, {None, None, None}, cap},
        {Most, Most, 0, {1 * GiB, None, None}, cap},
        // A widget is at most 2^24 - 1 pixels long: 599186 cells of 28 pixels and the outer buttons' overhang.
        {599186, 2, 0, {None, None, None}, ""},
        {2, 599186, 0, {None, None, None}, ""},
        {599187, 2, 0, {None, None, None}, "it has more than the 599186 columns a window can lay out"},
        {2, 599187, 0, {None, None, None}, "it has more than the 599186 rows a window can lay out"},
        {8388608, 2, 0, {None, None, None}, "it has more than the 599186 columns a window can lay out"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Width << " x " << test.Height << " after " << test.Previous);
        EXPECT_EQ(BoardRefusal({test.Width, test.Height, 10}, test.Previous, test.Memory).toStdString(), test.Refusal);
    }
}

TEST(BoardSizesTest, TheEstimateDoesNotWrapAround)
{
    EXPECT_EQ(EstimatedPeakBytes(UINT64_MAX, 0), UINT64_MAX);
    EXPECT_EQ(EstimatedPeakBytes(Largest, UINT64_MAX - 1), UINT64_MAX);
}

}
