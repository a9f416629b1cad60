#pragma once

#include "Config.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace Brisko::Configs {

/// A text that holds no settings object by the reading rules of Meta.
class UnreadableSettings : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The JSON mapping of Config, fixed at build time.
class Meta {
public:
    /// One line without whitespace: the five members in their order, Difficulty as its number.
    static QByteArray Write(const Config& config);
    /// The settings in the text, or none when the whole text is null. Members missing from the
    /// text keep their defaults; other members are skipped, whatever their well-formed value. Throws UnreadableSettings for a JSON
    /// syntax error (comments, trailing commas and NUL characters included), a top-level value other
    /// than an object or null, a setting of the wrong type or out of its type's range, or nesting
    /// deeper than 64.
    static std::optional<Config> Read(const QString& text);
};

}
