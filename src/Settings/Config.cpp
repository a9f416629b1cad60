#include "Config.h"

#include "FileSave.h"
#include "FileText.h"
#include "Meta.h"

#include <QFile>
#include <QFileInfo>

#include <new>

namespace Brisko::Configs {

namespace {

// Settings take under a hundred bytes; reading a larger file whole would only cost the start-up its
// time and memory.
constexpr qint64 MaxFileSize = 1024 * 1024;

// The superuser may write anything, and a save that replaces the file is not stopped by the file's
// own permissions: so a file whose owner may not write it is refused here, as its owner asked.
QString Protection(const QFileInfo& file)
{
    if (!file.exists() || file.permission(QFileDevice::WriteOwner))
        return {};
    return file.permission(QFileDevice::ReadOwner) ? QStringLiteral("it is read-only")
                                                   : QStringLiteral("its owner may neither read nor write it");
}

// A regular file would take the place of whatever the name leads to: a device node, a FIFO, or,
// through a dangling link, a file anywhere. Only a missing name or a regular file (also behind a
// link) is ours to replace.
bool IsSettingsFileOrFree(const QFileInfo& file)
{
    return file.isFile() || (!file.exists() && !file.isSymLink());
}

// The file a name leads to, its links followed once: the checks and the save then deal with that
// one file, whatever a link is changed to meanwhile. A name that leads nowhere stays as it is.
QString FileBehind(const QString& path)
{
    const QFileInfo name(path);
    if (!name.isSymLink())
        return path;
    const QString target = name.canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// Gives the result of a failure, with its reason in whyNot when the caller asked for it.
template <typename Result>
Result Failed(QString* whyNot, const QString& reason, Result result)
{
    if (whyNot)
        *whyNot = reason;
    return result;
}

}

std::optional<Config> Config::Load(const QString& path, QString* whyNotRead)
{
    try {
        if (!QFileInfo(path).isFile())
            return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            if (!QFileInfo::exists(path))
                return std::nullopt;
            return Failed(whyNotRead, file.errorString(), std::nullopt);
        }
        const qint64 size = file.size();
        if (size > MaxFileSize)
            return std::nullopt;
        // One byte past the size found reaches the end of the file, and keeps a file that grew past
        // the limit meanwhile from passing.
        const QByteArray bytes = file.read(size + 1);
        if (file.error() != QFileDevice::NoError)
            return Failed(whyNotRead, file.errorString(), std::nullopt);
        if (bytes.size() > MaxFileSize)
            return std::nullopt;
        return Meta::Read(DecodeFileText(bytes));
    } catch (const UnreadableSettings&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return Failed(whyNotRead, QStringLiteral("there is not enough memory to read it"), std::nullopt);
    } catch (const std::exception& error) {
        return Failed(whyNotRead, QString::fromUtf8(error.what()), std::nullopt);
    } catch (...) {
        return Failed(whyNotRead, QStringLiteral("unknown error"), std::nullopt);
    }
}

bool Config::Save(const Config& config, const QString& path, QString* whyNot)
{
    try {
        const QString target = FileBehind(path);
        const QFileInfo existing(target);
        if (!IsSettingsFileOrFree(existing))
            return Failed(whyNot, QStringLiteral("it is not a regular file"), false);
        if (const QString protection = Protection(existing); !protection.isEmpty())
            return Failed(whyNot, protection, false);
        QString reason;
        return SaveFileText(target, Meta::Write(config), reason) || Failed(whyNot, reason, false);
    } catch (const std::exception& error) {
        return Failed(whyNot, QString::fromUtf8(error.what()), false);
    } catch (...) {
        return Failed(whyNot, QStringLiteral("unknown error"), false);
    }
}

}
