/*
 * Checks the rule that a board's estimated memory may use at most half of the physical memory.
 * FitsInMemory is given explicit amounts, and MemoryRefusal uses this machine's own amount.
 */
#include "BoardMemory.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Brisko::UIs;

namespace {

constexpr std::uint64_t GiB = 1ull << 30;

TEST(BoardMemoryTest, ABoardMayTakeAtMostHalfOfThePhysicalMemory)
{
    struct {
        std::uint64_t Width;
        std::uint64_t Height;
        std::uint64_t Physical;
        bool Fits;
    } const cases[] = {
        {100, 100, 1 * GiB, true},
        {1000, 1000, 1 * GiB, true},
        {2000, 2000, 1 * GiB, false},
        {4096, 4096, 24 * GiB, true},
        {20000, 20000, 24 * GiB, false},
        // Sides that the game refuses anyway must not wrap the estimate around.
        {4294967295, 4294967295, 24 * GiB, false},
    };
    // Each case names its sides in the failure message; the last case uses the largest 32-bit
    // sides, whose product must not overflow into a small estimate.
    for (const auto& test : cases)
        EXPECT_EQ(FitsInMemory(test.Width, test.Height, test.Physical), test.Fits) << test.Width << " x " << test.Height;
}

TEST(BoardMemoryTest, TheLimitFollowsThisMachine)
{
    const std::uint64_t physical = PhysicalMemoryBytes();
    // A lower bound that keeps the derived side below from being too small to mean anything.
    ASSERT_GT(physical, 256ull << 20);
    EXPECT_TRUE(MemoryRefusal(100, 100).isEmpty());
    // A board whose estimate is twice the machine's memory.
    const std::uint64_t side = std::uint64_t(std::sqrt(double(physical) * 2 / 200));
    const QString refusal = MemoryRefusal(std::uint32_t(side), std::uint32_t(side));
    EXPECT_TRUE(refusal.contains(QStringLiteral("more than half"))) << refusal.toStdString();
}

}
