/*
 * Checks that RoomToStart lets the program start with no address-space limit or with at least
 * LeastAddressSpace, and refuses any smaller limit with one line on standard error. Then runs the
 * whole program in a child under a real lower limit, which must exit with 1, that line and no file
 * written.
 */
#include "AddressSpaceLimit.h"
#include "Program.h"
#include "StartingRoom.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

using namespace Brisko;

namespace {

// 1 << 20 is 1048576 bytes; the message shows limits as whole MiB by this division.
constexpr std::uint64_t MiB = 1 << 20;

// One limit, a name for the test's label, and whether RoomToStart should answer true.
struct RoomCase {
    const char* label;
    std::uint64_t addressSpace;
    bool starts;
};

class StartingRoomTest : public ::testing::TestWithParam<RoomCase> {};

}

TEST_P(StartingRoomTest, StartsOnlyWithTheLeastAddressSpaceItNeeds)
{
    Platform::MemoryLimits limits;
    limits.AddressSpace = GetParam().addressSpace;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RoomToStart(limits), GetParam().starts);
    const std::string told = testing::internal::GetCapturedStderr();
    // Both MiB figures are integer quotients, rounded down, so the expected text uses the same
    // division the message must use.
    if (GetParam().starts)
        EXPECT_EQ(told, "");
    else
        EXPECT_EQ(told, "Brisko cannot start: its address-space limit (ulimit -v) of " + std::to_string(limits.AddressSpace / MiB)
                            + " MiB is below the " + std::to_string(LeastAddressSpace / MiB) + " MiB it needs.\n");
}

// The cases sit at the boundary: exactly LeastAddressSpace starts, one byte less does not, and no
// limit at all starts.
INSTANTIATE_TEST_SUITE_P(Limits, StartingRoomTest,
                         ::testing::Values(RoomCase { "None", Platform::MemoryLimits::None, true },
                                           RoomCase { "TheLeast", LeastAddressSpace, true },
                                           RoomCase { "ByteBelow", LeastAddressSpace - 1, false },
                                           RoomCase { "Tiny", 64 * MiB, false }),
                         [](const auto& info) { return std::string(info.param.label); });

#if defined(Q_OS_UNIX)
namespace {

/// In a child process: the program starts, in an empty directory, under an address-space limit
/// below the least it needs. Exits with the program's exit code, or 2 when it wrote anything.
[[noreturn]] void StartBelowTheLeastAddressSpace()
{
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        std::_Exit(3);
    rlimit limit {};
    ::getrlimit(RLIMIT_AS, &limit);
    // Only the soft limit changes, to a MiB below the least; the hard limit stays as just read.
    limit.rlim_cur = LeastAddressSpace - MiB;
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
    char name[] = "Brisko";
    char* arguments[] = { name, nullptr };
    const int code = Program::Main(1, arguments);
    const bool wroteNothing = QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // A 2 for anything written hides the program's own code, so the expected 1 shows both the
    // refusal and the empty directory; 3 marks a failed setup.
    std::_Exit(wroteNothing ? code : 2);
}

}

// Under such limits the program once crashed part way, in a font or culture library, or froze.
TEST(StartingRoom, BelowTheLeastAddressSpaceTheProgramSaysSoAndWritesNothing)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartBelowTheLeastAddressSpace(), ::testing::ExitedWithCode(1), "Brisko cannot start: its address-space limit");
}
#endif
