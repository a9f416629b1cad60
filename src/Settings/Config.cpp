#include "Config.h"

#include "FileText.h"
#include "Meta.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Brisko::Configs {

namespace {

// The temporary file replaces the old one by rename, which the file's own permissions do not
// stop, and the superuser may write anything: so a file without write permission for its owner
// (read-only) or for us is refused here.
bool IsProtected(const QFileInfo& file)
{
    return file.exists() && (!file.isWritable() || !file.permission(QFileDevice::WriteOwner));
}

}

std::optional<Config> Config::Load(const QString& path)
{
    try {
        if (!QFileInfo(path).isFile())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return Meta::Read(DecodeFileText(bytes));
    } catch (...) {
        return std::nullopt;
    }
}

// Written to a temporary file beside the old one, which is replaced only once the whole text is
// on disk: a failed or interrupted save keeps the previous settings.
bool Config::Save(const Config& config, const QString& path)
{
    try {
        if (IsProtected(QFileInfo(path)))
            return false;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // QSaveFile's commit ignores a failure of the flush it runs itself (a full disk), and would
        // put the partial file in place: so the flush is checked here.
        const QByteArray text = Meta::Write(config);
        if (file.write(text) != text.size() || !file.flush())
            return false;
        return file.commit();
    } catch (...) {
        return false;
    }
}

}
