#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <optional>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

/// The account a test plays with: "nobody" when the tests run as the superuser, whose rights would
/// hide what a player meets, otherwise the account running them.
struct PlayerAccount {
    uid_t Uid = 0;
    gid_t Gid = 0;
    /// Another account than the one running the tests, which can hand files to it.
    bool IsOther = false;
};

/// None when the superuser runs the tests and there is no "nobody".
inline std::optional<PlayerAccount> Player()
{
    if (geteuid() != 0)
        return PlayerAccount{geteuid(), getegid(), false};
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        return std::nullopt;
    return PlayerAccount{nobody->pw_uid, nobody->pw_gid, true};
}

#define REQUIRE_PLAYER(player)                                                                     \
    const auto player = Player();                                                                  \
    if (!player)                                                                                   \
        GTEST_SKIP() << "the superuser runs the tests and there is no player account \"nobody\"";

/// Makes the file or folder the player's, with the mode; false when that failed.
inline bool GiveToPlayer(const PlayerAccount& player, const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return (!player.IsOther || chown(name.constData(), player.Uid, player.Gid) == 0) && chmod(name.constData(), mode) == 0;
}

/// A fresh folder of the player's with one file of the player's in it, each of the given mode.
class PlayerFolder {
public:
    PlayerFolder(const PlayerAccount& player, mode_t folderMode, const QString& fileName, const QByteArray& content,
                 mode_t fileMode)
        : _dir(_temporary.path())
        , _file(_dir.filePath(fileName))
    {
        QFile file(_file);
        _ready = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        file.close();
        _ready = _ready && GiveToPlayer(player, _file, fileMode) && GiveToPlayer(player, _dir.path(), folderMode);
    }
    /// The test's own account may empty the folder again.
    ~PlayerFolder() { chmod(QFile::encodeName(_dir.path()).constData(), 0700); }
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;

    bool Ready() const { return _ready; }
    const QString& File() const { return _file; }
    const QDir& Dir() const { return _dir; }

private:
    QTemporaryDir _temporary;
    QDir _dir;
    QString _file;
    bool _ready = false;
};

/// While it lives, files are opened and made with the player's rights: its effective user and group.
class ActingAs {
public:
    explicit ActingAs(const PlayerAccount& player)
        : _uid(geteuid())
        , _gid(getegid())
    {
        _holds = setegid(player.Gid) == 0 && seteuid(player.Uid) == 0;
    }
    ~ActingAs()
    {
        static_cast<void>(seteuid(_uid));
        static_cast<void>(setegid(_gid));
    }
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    bool Holds() const { return _holds; }

private:
    uid_t _uid;
    gid_t _gid;
    bool _holds = false;
};
#endif
