#include "Config.h"
#include "PlayerAccount.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

using namespace Brisko;
using namespace Brisko::UIs;

namespace {

/// Qt's diagnostics while it lives, which otherwise go to the standard error stream.
class Diagnostics {
public:
    Diagnostics()
    {
        Warnings().clear();
        _previous = qInstallMessageHandler(&Diagnostics::Collect);
    }
    ~Diagnostics() { qInstallMessageHandler(_previous); }
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    static QStringList& Warnings()
    {
        static QStringList warnings;
        return warnings;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            Warnings() << message;
    }
    QtMessageHandler _previous = nullptr;
};

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A settings file that could not be saved at close was lost without a word.
TEST(SettingsStore, AFailedSaveIsOneWarningNamingTheFileAndTheReason)
{
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const QString saved = dir.filePath(QStringLiteral("saved.bcfg"));
    const QString blocked = dir.filePath(QStringLiteral("Brisko.bcfg"));
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Brisko.bcfg")));

    {
        const Diagnostics diagnostics;
        SettingsStore(saved).Save(Configs::Config{});
        SettingsStore(blocked).Save(Configs::Config{});
    }
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(Diagnostics::Warnings().join(u'\n').toStdString(),
              QStringLiteral("Cannot save the settings to \"%1\": it is not a regular file").arg(blocked).toStdString());
}

#ifdef Q_OS_UNIX
// A file that could not be read was taken for unreadable, and the close wrote the defaults over the
// player's settings. A file the player may write but not read shows it.
TEST(SettingsStore, AFileThatCouldNotBeReadIsNamedOnceAndLeftAsItIsAtClose)
{
    REQUIRE_PLAYER(player);
    const QByteArray old = R"({"Width":20})";
    const PlayerFolder folder(*player, 0755, QStringLiteral("Brisko.bcfg"), old, 0200);
    ASSERT_TRUE(folder.Ready());
    const QString& path = folder.File();

    Configs::Config loaded;
    {
        const ActingAs acting(*player);
        ASSERT_TRUE(acting.Holds());
        const Diagnostics diagnostics;
        SettingsStore store(path);
        loaded = store.Load();
        Configs::Config changed = loaded;
        changed.Width = 30;
        store.Save(changed);
    }
    EXPECT_EQ(loaded.Width, 10u) << "the defaults are played";
    ASSERT_EQ(Diagnostics::Warnings().size(), 1);
    EXPECT_TRUE(Diagnostics::Warnings().front().startsWith(QStringLiteral("Cannot read the settings from \"%1\": ").arg(path)));
    EXPECT_TRUE(Diagnostics::Warnings().front().endsWith(
        QStringLiteral("The defaults are played, and the file is left as it is.")));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(ReadBytes(path), old);
}
#endif

// An unreadable file is the player's settings lost already: the close replaces it, silently.
TEST(SettingsStore, AnUnreadableFileGivesTheDefaultsAndIsReplacedAtClose)
{
    QTemporaryDir temporary;
    const QString path = QDir(temporary.path()).filePath(QStringLiteral("Brisko.bcfg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(R"({"Width":"20"})"), 0);
    }

    {
        const Diagnostics diagnostics;
        SettingsStore store(path);
        Configs::Config loaded = store.Load();
        loaded.Width = 30;
        store.Save(loaded);
    }
    EXPECT_EQ(Diagnostics::Warnings().join(u'\n').toStdString(), "");
    EXPECT_EQ(ReadBytes(path), R"({"Difficulty":0,"Width":30,"Height":10,"Count":25,"LogEnabled":true})");
}

}
