#include "Logger.h"

#include "CultureDateTime.h"
#include "ElapsedText.h"
#include "MapConverter.h"
#include "Sha1.h"
#include "Version.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QLocale>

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
// emptied. Other programs can still read the file while it is written.
void OpenNew(QFile& file)
{
    const QString stamp = CultureDateTimeText(QDateTime::currentDateTime(), u"yyMMddHHmmss");
    for (int attempt = 1; attempt <= MaxNameAttempts; ++attempt) {
        file.setFileName(CandidatePath(stamp, attempt));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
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
    // The writer only ever appends, so its position is the file's end without asking the system.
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

// Appends a closing text to the file after its writer has been closed. Unbuffered, so that a failed
// write is reported here rather than lost when the file closes.
void Append(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        Fail(QStringLiteral("reopen the game log"), path, file.errorString());
    Write(file, bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("read back the game log"), path, file.errorString());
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
};

Logger::Logger(std::uint32_t width, std::span<const std::int8_t> cells)
    : d(std::make_unique<Private>())
{
    VersionText();
    CreateDirectory();
    OpenNew(d->writer);
    d->path = d->writer.fileName();
    // A log without its board records nothing: take back the file, which no one else has had.
    const auto takeBack = [this] {
        d->writer.close();
        QFile::remove(d->path);
    };
    try {
        d->WriteLine(Ticks::zero(), QStringLiteral("VER"), VersionText());
        d->WriteLine(Ticks::zero(), QStringLiteral("INIT"), MapConverter::ToString(width, cells));
    } catch (const LogError&) {
        takeBack();
        throw;
    } catch (const std::exception& error) {
        // The map code's compressor or cipher failed: still a log that cannot be made.
        takeBack();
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
    d->writer.close();
    const QString elapsedText = ElapsedText(elapsed);
    const QString end = Tagged(elapsed, QStringLiteral("END"), EndValue(ReadAll(d->path), elapsedText));
    Append(d->path, end.toUtf8());
}

void Logger::Terminate(Ticks elapsed, bool windowClosed)
{
    if (!d->writer.isOpen())
        return;
    d->writer.close();
    // Abandoning a log must not stand in the way of what the player does next.
    try {
        const QByteArray content = ReadAll(d->path);
        if (CountLines(content) > 2) {
            const QString reason = windowClosed ? QStringLiteral("Window closed.") : QStringLiteral("Create new game.");
            Append(d->path, Tagged(elapsed, QStringLiteral("ABORT"), reason).toUtf8());
        } else {
            QFile::remove(d->path);
        }
    } catch (const std::exception&) {
    }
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
