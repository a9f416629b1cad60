#include "FileSave.h"

#include "FileTraits.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace Brisko::Configs {

namespace {

enum class Outcome { Saved, Failed, CannotKeepTheFile };

Outcome Fail(QString& whyNot, const QString& reason)
{
    whyNot = reason;
    return Outcome::Failed;
}

// A new file takes the name only when it can be all that the old one was: the only name of that
// content, with the same owner, group and mode. Only the superuser may give it another owner.
bool TakesOverFrom(QSaveFile& file, const std::optional<Platform::FileTraits>& old)
{
    if (!old)
        return true;
    const auto made = Platform::TraitsOf(file.handle());
    return made && (made->SameOwnership(*old) || Platform::GiveOwnership(file.handle(), *old));
}

// Written to a new file beside the old one, which is replaced only once the whole text is on disk:
// a failed or interrupted save keeps the previous settings.
Outcome ReplaceWhole(const QString& path, const QByteArray& text, const std::optional<Platform::FileTraits>& old,
                     QString& whyNot)
{
    QSaveFile file(path);
    // A folder that only lets the old file be written, or a new file that cannot be made the
    // old one's, leaves the writing in place.
    if (!file.open(QIODevice::WriteOnly))
        return old ? Outcome::CannotKeepTheFile : Fail(whyNot, file.errorString());
    if (!TakesOverFrom(file, old)) {
        file.cancelWriting();
        return Outcome::CannotKeepTheFile;
    }
    // QSaveFile's commit ignores a failure of the flush it runs itself (a full disk), and would put
    // the partial file in place: so the flush is checked here.
    if (file.write(text) != text.size() || !file.flush() || !file.commit())
        return Fail(whyNot, file.errorString());
    return Outcome::Saved;
}

// Only the first write may need new space on the disk, and it adds whitespace after the old text,
// which the reader skips: a full disk then leaves the old settings as they were. The new text is
// then written over the old bytes, and the file cut to its length.
bool WriteInPlace(const QString& path, const QByteArray& text, QString& whyNot)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        whyNot = file.errorString();
        return false;
    }
    // The name may have been given to something else since it was checked.
    const auto opened = Platform::TraitsOf(file.handle());
    if (!opened || !opened->Regular) {
        whyNot = QStringLiteral("it is not a regular file");
        return false;
    }
    const qint64 oldSize = file.size();
    const qint64 room = text.size() - oldSize;
    if (room > 0 && (!file.seek(oldSize) || file.write(QByteArray(room, ' ')) != room)) {
        whyNot = file.errorString();
        file.resize(oldSize);
        return false;
    }
    if (!file.seek(0) || file.write(text) != text.size() || !file.resize(text.size())) {
        whyNot = file.errorString();
        return false;
    }
    return true;
}

}

bool SaveFileText(const QString& path, const QByteArray& text, QString& whyNot)
{
    const QFileInfo info(path);
    std::optional<Platform::FileTraits> old;
    if (info.exists()) {
        old = Platform::TraitsAt(path);
        if (!old) {
            whyNot = QStringLiteral("it cannot be examined");
            return false;
        }
    }
    // Another name of the file would keep the old content, and a file this user may not write is
    // not to be replaced by one that it may.
    if (!old || (old->Links == 1 && info.isWritable())) {
        const Outcome outcome = ReplaceWhole(path, text, old, whyNot);
        if (outcome != Outcome::CannotKeepTheFile)
            return outcome == Outcome::Saved;
    }
    return WriteInPlace(path, text, whyNot);
}

}
