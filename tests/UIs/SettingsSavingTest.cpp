/*
 * Checks that SaveSettings writes a config to an ordinary path, and emits exactly one Qt warning,
 * naming the path and the reason, when that path is a directory. Diagnostics installs a message
 * handler that collects warnings into a static list while it lives. Its destructor then puts the
 * previous handler back.
 */
#include "Config.h"
#include "SettingsSaving.h"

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
    // qInstallMessageHandler returns the handler it replaces, which the destructor restores.
    Diagnostics() { _previous = qInstallMessageHandler(&Diagnostics::Collect); }
    ~Diagnostics() { qInstallMessageHandler(_previous); }
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    static QStringList& Warnings()
    {
        // Static because Collect is a plain function with no object; the list outlives each
        // Diagnostics, so it is cleared before each use.
        static QStringList warnings;
        return warnings;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped while this handler is installed, not passed on.
        if (type == QtWarningMsg)
            Warnings() << message;
    }
    QtMessageHandler _previous = nullptr;
};

// A settings file that could not be saved at close was lost without a word.
TEST(SettingsSaving, AFailedSaveIsOneWarningNamingTheFileAndTheReason)
{
    QTemporaryDir temporary;
    const QDir dir(temporary.path());
    const QString saved = dir.filePath(QStringLiteral("saved.bcfg"));
    const QString blocked = dir.filePath(QStringLiteral("Brisko.bcfg"));
    // A directory under the file's name makes the second save fail.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Brisko.bcfg")));

    Diagnostics::Warnings().clear();
    {
        const Diagnostics diagnostics;
        SaveSettings(Configs::Config{}, saved);
        SaveSettings(Configs::Config{}, blocked);
    }
    EXPECT_TRUE(QFile::exists(saved));
    // Joining with newlines makes no warnings, or two, fail the comparison as surely as a wrong
    // text.
    EXPECT_EQ(Diagnostics::Warnings().join(u'\n').toStdString(),
              QStringLiteral("Cannot save the settings to \"%1\": it is not a regular file").arg(blocked).toStdString());
}

}
