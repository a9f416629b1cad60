#include "Logger.h"

#include "CultureDateTime.h"
#include "ElapsedText.h"
#include "FileIdentity.h"
#include "MapConverter.h"
#include "Sha1.h"
#include "Version.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>

#include <filesystem>
#include <string_view>
#include <system_error>

namespace Brisko {

namespace {

const QString Directory = QStringLiteral("./save");
// More same-second logs than this point to something wrong rather than a fast player.
constexpr int MaxNameAttempts = 1000;

// "Cannot <action> "<path>": <reason>"
[[noreturn]] void Fail(const QString& action, const QString& path, const QString& reason)
{
    throw LogError(QStringLiteral("Cannot %1 \"%2\": %3").arg(action, path, reason), reason);
}

void CreateDirectory()
{
    std::error_code error;
    std::filesystem::create_directories(Directory.toStdString(), error);
    if (error)
        Fail(QStringLiteral("create the log directory"), Directory, QString::fromStdString(error.message()));
}

// The first name is the creation time; later ones add "_2", "_3", ... so that no log replaces another.
QString CandidatePath(const QString& stamp, int attempt)
{
    const QString suffix = attempt == 1 ? QString() : QStringLiteral("_%1").arg(attempt);
    return Directory + QStringLiteral("/Brisko_") + stamp + suffix + QStringLiteral(".bsave");
}

// Any directory entry at the name takes it: a link, even one that leads nowhere, is not followed.
bool IsNameTaken(const QString& path)
{
    std::error_code error;
    const auto type = std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error).type();
    return !error && type != std::filesystem::file_type::not_found;
}

// Creates the file exclusively so that an existing log, from this or another running copy, is never
// emptied. Other programs can still read the file while it is written. Opened for reading too: the
// log reads itself back through this file alone, since its name may lead elsewhere by then.
void OpenNew(QFile& file)
{
    const QString stamp = CultureDateTimeText(QDateTime::currentDateTime(), u"yyMMddHHmmss");
    for (int attempt = 1; attempt <= MaxNameAttempts; ++attempt) {
        file.setFileName(CandidatePath(stamp, attempt));
        if (file.open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered))
            return;
        if (!IsNameTaken(file.fileName()))
            Fail(QStringLiteral("create the game log"), file.fileName(), file.errorString());
    }
    Fail(QStringLiteral("create a game log in"), Directory, QStringLiteral("every name for %1 is taken").arg(stamp));
}

// Writes all of the bytes or none: a short write (a disk filling up) is continued until the
// system gives its reason for stopping, and then the part already written is cut off again, so
// that the file keeps only whole lines.
void Write(QFile& file, const QByteArray& bytes)
{
    // Lines are only appended and reading back ends at the end, so the position is the file's end
    // without asking the system.
    const qint64 start = file.pos();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.resize(start);
            Fail(QStringLiteral("write the game log"), file.fileName(), reason);
        }
        done += written;
    }
}

// The whole file, read through the open file; the position is its end again afterwards.
QByteArray ReadBack(QFile& file)
{
    QByteArray content;
    if (file.seek(0))
        content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("read back the game log"), file.fileName(), file.errorString());
    return content;
}

// Lines end at CR LF, CR or LF; a line end at the very end starts no further line.
qsizetype CountLines(const QByteArray& text)
{
    qsizetype lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            ++lines;
    }
    const bool unterminated = !text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r');
    return lines + (unterminated ? 1 : 0);
}

QString Tagged(Ticks elapsed, const QString& tag, const QString& message)
{
    return QLatin1Char('[') + ElapsedText(elapsed) + QStringLiteral("] ") + tag + QLatin1Char('\t') + message;
}

std::span<const std::uint8_t> Bytes(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// SHA-1 of the file up to the result line, XOR SHA-1 of the final elapsed text, in Base64 without "=".
QString EndValue(const QByteArray& content, const QString& elapsedText)
{
    const Sha1Digest file = Sha1(Bytes(content));
    const Sha1Digest time = Sha1(Bytes(elapsedText.toUtf8()));
    QByteArray combined(static_cast<qsizetype>(file.size()), '\0');
    for (std::size_t i = 0; i < file.size(); ++i)
        combined[static_cast<qsizetype>(i)] = static_cast<char>(file[i] ^ time[i]);
    return QString::fromLatin1(combined.toBase64(QByteArray::OmitTrailingEquals));
}

}

LogError::LogError(const QString& message, const QString& reason)
    : std::runtime_error(message.toStdString())
    , _reason(reason)
{
}

const QString& LogError::Reason() const
{
    return _reason;
}

struct Logger::Private {
    QString path;
    QFile writer;

    void WriteLine(Ticks elapsed, const QString& tag, const QString& message)
    {
        if (!writer.isOpen())
            Fail(QStringLiteral("write to the game log"), path, QStringLiteral("it is already closed"));
        Write(writer, (Tagged(elapsed, tag, message) + QStringLiteral("\r\n")).toUtf8());
    }

    // Closes the file and deletes it by its name, only while the name is still the file itself:
    // whatever has been put at the name since (a link, another file) is left alone, and so is the
    // file, wherever it has been moved.
    void Discard()
    {
        const bool named = Platform::IsNameOfOpenFile(path, writer);
        writer.close();
        if (named)
            QFile::remove(path);
    }
};

Logger::Logger(std::uint32_t width, std::span<const std::int8_t> cells)
    : d(std::make_unique<Private>())
{
    VersionText();
    CreateDirectory();
    OpenNew(d->writer);
    d->path = d->writer.fileName();
    // A log without its board records nothing: take back the file.
    try {
        d->WriteLine(Ticks::zero(), QStringLiteral("VER"), VersionText());
        d->WriteLine(Ticks::zero(), QStringLiteral("INIT"), MapConverter::ToString(width, cells));
    } catch (const LogError&) {
        d->Discard();
        throw;
    } catch (const std::exception& error) {
        // The map code's compressor or cipher failed: still a log that cannot be made.
        d->Discard();
        Fail(QStringLiteral("write the game log"), d->path, QString::fromUtf8(error.what()));
    }
}

Logger::~Logger() = default;

void Logger::Log(Ticks elapsed, const QString& tag, const QString& message)
{
    d->WriteLine(elapsed, QLocale().toUpper(tag), message);
}

void Logger::Close(Ticks elapsed, const QString& result)
{
    d->WriteLine(elapsed, QStringLiteral("RESULT"), result);
    // With its result line written the log is finished, even when its END text cannot follow.
    const auto finish = qScopeGuard([this] { d->writer.close(); });
    const QString elapsedText = ElapsedText(elapsed);
    const QString end = Tagged(elapsed, QStringLiteral("END"), EndValue(ReadBack(d->writer), elapsedText));
    Write(d->writer, end.toUtf8());
}

void Logger::Terminate(Ticks elapsed, bool windowClosed)
{
    if (!d->writer.isOpen())
        return;
    // Abandoning a log must not stand in the way of what the player does next.
    try {
        if (CountLines(ReadBack(d->writer)) > 2) {
            const QString reason = windowClosed ? QStringLiteral("Window closed.") : QStringLiteral("Create new game.");
            Write(d->writer, Tagged(elapsed, QStringLiteral("ABORT"), reason).toUtf8());
        } else {
            d->Discard();
        }
    } catch (const std::exception&) {
    }
    d->writer.close();
}

const QString& Logger::VersionText()
{
    static const QString text = QString::fromUtf8(ProductName) + QStringLiteral(" v")
        + (std::string_view(ProductVersion).empty() ? QStringLiteral("0") : QString::fromUtf8(ProductVersion));
    return text;
}

const QString& Logger::Path() const
{
    return d->path;
}

}
