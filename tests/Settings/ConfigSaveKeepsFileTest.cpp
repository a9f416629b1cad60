#include "Config.h"
#include "FileSizeLimit.h"
#include "PlayerAccount.h"
#include "SettingsFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

// The save replaced the file by a new one: the file then lost its owner, its other names, and its
// saves in a folder that only the file itself lets the player write.
namespace Brisko::Configs {
namespace {

#ifdef Q_OS_UNIX
const QByteArray OldText = R"({"Width":20})";

struct FileStatus {
    uid_t owner;
    gid_t group;
    mode_t mode;
    nlink_t links;
    ino_t node;
};

/// Gives the file a second name, a hard link.
bool AddName(const QString& path, const QString& name)
{
    return link(QFile::encodeName(path).constData(), QFile::encodeName(name).constData()) == 0;
}

FileStatus Status(const QString& path)
{
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return {status.st_uid, status.st_gid, mode_t(status.st_mode & 07777), status.st_nlink, status.st_ino};
}

TEST(ConfigSaveKeepsFile, AWritableFileInAFolderThePlayerMayNotWriteIsSaved)
{
    REQUIRE_PLAYER(player);
    const PlayerFolder folder(*player, 0555, FileName, OldText, 0644);
    ASSERT_TRUE(folder.Ready());

    const ActingAs acting(*player);
    ASSERT_TRUE(acting.Holds());
    QString reason;
    EXPECT_TRUE(Config::Save(Config{}, folder.File(), &reason)) << reason.toStdString();
    EXPECT_EQ(ReadBytes(folder.File()), DefaultText);
    EXPECT_EQ(Entries(folder.Dir()), "Brisko.bcfg (file)");
}

// Run by the superuser in a player's folder, the save made the file the superuser's: the player
// could no longer read it, nor save it.
TEST(ConfigSaveKeepsFile, TheSuperuserSavingAPlayersFileLeavesItThePlayers)
{
    REQUIRE_PLAYER(player);
    if (!player->IsOther)
        GTEST_SKIP() << "only the superuser can save a file of another account";
    const PlayerFolder folder(*player, 0755, FileName, OldText, 06640);
    ASSERT_TRUE(folder.Ready());
    const FileStatus before = Status(folder.File());

    QString reason;
    EXPECT_TRUE(Config::Save(Config{}, folder.File(), &reason)) << reason.toStdString();
    const FileStatus after = Status(folder.File());
    EXPECT_EQ(after.owner, player->Uid);
    EXPECT_EQ(after.group, player->Gid);
    EXPECT_EQ(after.mode, mode_t(06640));
    EXPECT_NE(after.node, before.node) << "a new file, which a failed save would not have put in place";
    EXPECT_EQ(Entries(folder.Dir()), "Brisko.bcfg (file)");

    const ActingAs acting(*player);
    ASSERT_TRUE(acting.Holds());
    EXPECT_EQ(Describe(Config::Load(folder.File())), "0 10 10 25 true");
    Config changed;
    changed.Width = 30;
    EXPECT_TRUE(Config::Save(changed, folder.File(), &reason)) << reason.toStdString();
    EXPECT_EQ(Describe(Config::Load(folder.File())), "0 30 10 25 true");
}

TEST(ConfigSaveKeepsFile, AFileOfTwoNamesKeepsBoth)
{
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const QString path = dir.filePath(FileName);
    const QString other = dir.filePath(QStringLiteral("other"));
    WriteBytes(path, OldText);
    ASSERT_TRUE(AddName(path, other));
    const FileStatus before = Status(path);

    QString reason;
    EXPECT_TRUE(Config::Save(Config{}, path, &reason)) << reason.toStdString();
    EXPECT_EQ(ReadBytes(other), DefaultText);
    EXPECT_EQ(Status(path).node, before.node);
    EXPECT_EQ(Status(path).links, nlink_t(2));
    EXPECT_EQ(Entries(dir), "Brisko.bcfg (file), other (file)");
}

// Written in place, a save cut short by a full disk left a file that was neither the old settings
// nor the new ones.
TEST(ConfigSaveKeepsFile, ASaveInPlaceCutShortKeepsThePreviousSettings)
{
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const QString path = dir.filePath(FileName);
    WriteBytes(path, OldText);
    ASSERT_TRUE(AddName(path, dir.filePath(QStringLiteral("other"))));

    bool saved = true;
    {
        const FileSizeLimit limit(16);
        saved = Config::Save(Config{}, path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), OldText);
    EXPECT_EQ(Entries(dir), "Brisko.bcfg (file), other (file)");
}

struct RefusalCase {
    const char* label;
    mode_t fileMode;
    /// The file is the superuser's, in the player's folder.
    bool superusersFile;
    /// The reason given, or empty for the system's own message for a refused access.
    const char* reason;
    bool secondName = false;
};

// A file of mode 000 was refused as "read-only", and so was a file the player may not write.
TEST(ConfigSaveKeepsFile, ARefusedSaveNamesTheReasonAndKeepsTheFile)
{
    REQUIRE_PLAYER(player);
    const RefusalCase cases[] = {
        {"read-only", 0444, false, "it is read-only"},
        {"read-only, of two names", 0444, false, "it is read-only", true},
        {"mode 000", 0000, false, "its owner may neither read nor write it"},
        {"the superuser's", 0644, true, ""},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.superusersFile && !player->IsOther)
            continue;
        const PlayerFolder folder(*player, 0755, FileName, OldText, c.fileMode);
        ASSERT_TRUE(folder.Ready());
        if (c.superusersFile) {
            ASSERT_EQ(chown(QFile::encodeName(folder.File()).constData(), 0, 0), 0);
        }
        if (c.secondName) {
            ASSERT_TRUE(AddName(folder.File(), folder.Dir().filePath(QStringLiteral("other"))));
        }

        QString reason;
        bool saved = true;
        {
            const ActingAs acting(*player);
            ASSERT_TRUE(acting.Holds());
            saved = Config::Save(Config{}, folder.File(), &reason);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(reason.toStdString(), *c.reason ? c.reason : qt_error_string(EACCES).toStdString());
        chmod(QFile::encodeName(folder.File()).constData(), 0600);
        EXPECT_EQ(ReadBytes(folder.File()), OldText);
    }
}
#endif

}
}
