/*
 * Checks that ToString gives the member's name for values 0 to 3 and the plain decimal number for
 * any other value, negative ones included.
 */
#include "DifficultyMode.h"

#include <gtest/gtest.h>

namespace Brisko {
namespace {

TEST(DifficultyModeTest, TextIsMemberNameOrDecimalNumber)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Easy"}, {1, "Normal"}, {2, "Hard"}, {3, "Custom"}, {7, "7"}, {-1, "-1"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ToString(static_cast<DifficultyMode>(value)), QString::fromLatin1(text)) << value;
}

}
}
