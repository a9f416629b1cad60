#pragma once

#include "Ticks.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace Brisko {

/// A game log that cannot be created, written or closed; the message names the file and the reason.
class LogError : public std::runtime_error {
public:
    LogError(const QString& message, const QString& reason);
    /// The system's reason alone ("No space left on device"), the same for every log the same fault
    /// stops, whatever the file.
    const QString& Reason() const;

private:
    QString _reason;
};

/// Writes the log of one game to ./save: version and map lines, one line per event, then either the
/// result with its digest or an abort line.
/// Everything is written to and read from the file it opened, never again by its name: a link or
/// another file put at the name meanwhile gets nothing.
class Logger {
public:
    /// Creates ./save and a new log file, and writes the VER and INIT lines. Throws LogError.
    Logger(std::uint32_t width, std::span<const std::int8_t> cells);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    /// Appends one line; the line has reached the operating system when this returns. Throws LogError.
    void Log(Ticks elapsed, const QString& tag, const QString& message);
    /// Writes the RESULT line and the END digest; the log is finished afterwards. Throws LogError.
    void Close(Ticks elapsed, const QString& result);
    /// Abandons an open log: an ABORT text, or the file is deleted when it holds only VER and INIT
    /// and its name is still that file. A finished or abandoned log is left as it is.
    void Terminate(Ticks elapsed, bool windowClosed);

    /// "Brisko v" and the program's four-part version.
    static const QString& VersionText();
    /// The log file's path relative to the working directory.
    const QString& Path() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}
