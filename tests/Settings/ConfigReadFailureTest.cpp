#include "AddressSpaceLimit.h"
#include "Config.h"
#include "PlayerAccount.h"
#include "SettingsFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_LINUX)
#include <malloc.h>
#endif

// A file that is there but cannot be read tells nothing about the player's settings: it must not
// pass for an unreadable one, which the close replaces with the defaults.
namespace Brisko::Configs {
namespace {

void ExpectNotRead(const QString& path)
{
    QString whyNotRead;
    EXPECT_EQ(Describe(Config::Load(path, &whyNotRead)), "none");
    EXPECT_NE(whyNotRead.toStdString(), "");
}

#ifdef Q_OS_UNIX
TEST(ConfigReadFailure, AFileThePlayerMayNotReadIsNotReadRatherThanUnreadable)
{
    REQUIRE_PLAYER(player);
    const PlayerFolder folder(*player, 0755, FileName, R"({"Width":20})", 0200);
    ASSERT_TRUE(folder.Ready());

    const ActingAs acting(*player);
    ASSERT_TRUE(acting.Holds());
    ExpectNotRead(folder.File());
}
#endif

#if defined(Q_OS_LINUX)
// The process's own memory file fails every read at its start with EIO: a real I/O error.
TEST(ConfigReadFailure, AnInputOutputErrorIsNotReadRatherThanUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(FileName);
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));

    ExpectNotRead(path);
}

constexpr qsizetype MiB = 1024 * 1024;

/// In a child process: 0 when the file loads as the expected settings, or is not read for want of
/// memory when none are expected.
[[noreturn]] void LoadUnderLimit(const QString& path, const char* expected)
{
    // The free memory the process holds goes back first, so that no read is served from it.
    malloc_trim(0);
    LimitAddressSpaceToCurrentUse(MiB / 4);
    QString whyNotRead;
    const std::string loaded = Describe(Config::Load(path, &whyNotRead));
    const bool asExpected = loaded == expected && whyNotRead.isEmpty() == (loaded != "none");
    if (!asExpected)
        std::fprintf(stderr, "loaded %s, not read: \"%s\"\n", loaded.c_str(), qPrintable(whyNotRead));
    std::_Exit(asExpected ? 0 : 1);
}

// Under an address space limit the read reserved a megabyte for a file of 68 bytes, failed, and
// the file was taken for unreadable: the close then wrote the defaults over the player's settings.
TEST(ConfigReadFailure, UnderAnAddressSpaceLimitASmallFileIsReadAndOneBeyondItIsNotRead)
{
    SKIP_UNDER_ADDRESS_SANITIZER();
    // The child is forked, so that it reads the files made here and this process removes them.
    GTEST_FLAG_SET(death_test_style, "fast");
    QTemporaryDir dir;
    const QString small = dir.filePath(FileName);
    WriteBytes(small, R"({"Difficulty":1,"Width":20,"Height":10,"Count":25,"LogEnabled":false})");
    const QString large = dir.filePath(QStringLiteral("large.bcfg"));
    WriteBytes(large, R"({"Width":20)" + QByteArray(MiB - 12, ' ') + '}');

    EXPECT_EXIT(LoadUnderLimit(small, "1 20 10 25 false"), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(LoadUnderLimit(large, "none"), testing::ExitedWithCode(0), "");
}
#endif

}
}
