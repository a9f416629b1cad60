/*
 * Tests how memory limits are read. ControlGroupMemoryLimit is given the text of a group list and
 * a root holding fake control group files. ReadMemoryLimits is checked against an address space
 * limit set on this very process. GroupTree writes each case's files under a temporary root that
 * lives as long as the tree.
 */
#include "MachineMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Brisko::Platform;

namespace {

constexpr std::uint64_t GiB = 1ull << 30;
constexpr std::uint64_t None = MemoryLimits::None;

/// Control group file systems under a temporary root: each file given by its path below the root.
class GroupTree {
public:
    // Creates every parent folder before writing the file. A failed step is reported as an
    // expectation, but construction carries on.
    explicit GroupTree(const std::vector<std::pair<QString, QByteArray>>& files)
    {
        EXPECT_TRUE(_root.isValid());
        for (const auto& [path, text] : files) {
            const QString full = _root.filePath(path);
            EXPECT_TRUE(QDir().mkpath(QFileInfo(full).path()));
            QFile file(full);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
    }
    QString Root() const { return _root.path(); }

private:
    QTemporaryDir _root;
};

// Each group list line reads id:controllers:path. A version 2 line has an empty controller list
// and keeps its limit in memory.max, where max means no limit. Version 1 uses the memory line and
// memory.limit_in_bytes under the memory folder. The result is the lowest limit on the path up to
// the root, or None.
TEST(MachineMemoryTest, TheControlGroupLimitIsTheLowestOfTheGroupAndTheGroupsAboveIt)
{
    const QByteArray v1Unlimited = "9223372036854771712\n";
    struct {
        const char* Name;
        const char* GroupList;
        std::vector<std::pair<QString, QByteArray>> Files;
        std::uint64_t Limit;
    } const cases[] = {
        {"version 2, the group's own limit", "0::/user.slice/game.scope\n",
         {{"user.slice/game.scope/memory.max", "1073741824\n"}, {"user.slice/memory.max", "4294967296\n"}}, 1 * GiB},
        {"version 2, a limit above a group without one", "0::/user.slice/game.scope\n",
         {{"user.slice/game.scope/memory.max", "max\n"}, {"user.slice/memory.max", "4294967296\n"}}, 4 * GiB},
        {"version 2, no limit", "0::/user.slice/game.scope\n",
         {{"user.slice/game.scope/memory.max", "max\n"}, {"user.slice/memory.max", "max\n"}}, None},
        {"version 1", "4:memory:/docker/game\n3:cpu,cpuacct:/docker/game\n",
         {{"memory/docker/game/memory.limit_in_bytes", "2147483648\n"}, {"memory/memory.limit_in_bytes", v1Unlimited}},
         2 * GiB},
        // A container sees its own group at the mount, under a path that names the host's group.
        {"version 1, the group at the mount", "4:memory:/docker/game\n",
         {{"memory/memory.limit_in_bytes", "3221225472\n"}}, 3 * GiB},
        {"both versions, the limit in version 1", "4:memory:/\n0::/\n",
         {{"memory/memory.limit_in_bytes", "2147483648\n"}}, 2 * GiB},
        {"no control groups", "", {}, None},
        {"a group list without memory", "3:cpu:/\n", {{"cpu/memory.limit_in_bytes", "1024\n"}}, None},
    };
    // A fresh tree per case, removed when it leaves scope at the end of the iteration.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const GroupTree tree(test.Files);
        EXPECT_EQ(ControlGroupMemoryLimit(QString::fromUtf8(test.GroupList), tree.Root()), test.Limit);
    }
}

TEST(MachineMemoryTest, TheAddressSpaceLimitIsRead)
{
    rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &previous), 0);
    // Far above what this process, even under a sanitizer, has mapped.
    const rlim_t limit = std::min<rlim_t>(rlim_t(64) << 40, previous.rlim_max);
    // Only the soft limit is lowered, and the hard limit is kept, so the previous limit can be set
    // back.
    const rlimit lowered {limit, previous.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
    const std::uint64_t read = ReadMemoryLimits().AddressSpace;
    // Restored before the checks, so a failing expectation leaves the process as it was. The
    // second read shows that the reading follows the current soft limit, with RLIM_INFINITY read
    // as None.
    setrlimit(RLIMIT_AS, &previous);
    EXPECT_EQ(read, limit == RLIM_INFINITY ? None : std::uint64_t(limit));
    EXPECT_EQ(ReadMemoryLimits().AddressSpace, previous.rlim_cur == RLIM_INFINITY ? None : std::uint64_t(previous.rlim_cur));
}

}
