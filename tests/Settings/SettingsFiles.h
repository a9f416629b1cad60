/*
 * Helpers for the settings tests, all working on raw bytes and names. FileName and DefaultText
 * give the settings path and the exact text Save writes for default settings. Describe reduces a
 * load result to one string that a test can compare. ReadBytes and WriteBytes move bytes without
 * any check of their content, and on Unix, Entries lists a folder's entries by kind so a test can
 * see links, FIFOs and leftover files.
 */
#pragma once

#include "Config.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Brisko::Configs {

inline const QString FileName = QStringLiteral("Brisko.bcfg");
// The exact bytes Save writes for a default Config, 68 of them; loading them gives "0 10 10 25
// true".
inline const QByteArray DefaultText = R"({"Difficulty":0,"Width":10,"Height":10,"Count":25,"LogEnabled":true})";

/// "none", or the five settings in their order, e.g. "0 10 10 25 true".
inline std::string Describe(const std::optional<Config>& config)
{
    if (!config)
        return "none";
    // Difficulty is cast to its 32-bit value, so named and unnamed values alike print as decimal
    // numbers.
    return std::to_string(static_cast<std::int32_t>(config->Difficulty)) + ' ' + std::to_string(config->Width) + ' '
        + std::to_string(config->Height) + ' ' + std::to_string(config->Count) + ' '
        + (config->LogEnabled ? "true" : "false");
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as this marker, which no expected content equals, so the
    // comparison fails instead of matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An ASSERT here returns only from this helper, so the calling test keeps running after a
    // failed write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

#ifdef Q_OS_UNIX
/// Each entry of the directory with its kind, e.g. "Brisko.bcfg (link), other (FIFO)".
inline std::string Entries(const QDir& dir)
{
    std::string entries;
    // With System the listing also holds FIFOs and broken links, and sorting by name fixes the
    // order of the string.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat status {};
        // lstat reports a link as a link rather than as what it leads to; a kind that none of the
        // checks names becomes "other".
        lstat(QFile::encodeName(dir.filePath(name)).constData(), &status);
        const char* kind = S_ISFIFO(status.st_mode) ? "FIFO"
            : S_ISLNK(status.st_mode)                ? "link"
            : S_ISREG(status.st_mode)                ? "file"
                                                     : "other";
        entries += (entries.empty() ? "" : ", ") + name.toStdString() + " (" + kind + ")";
    }
    return entries;
}
#endif

}
