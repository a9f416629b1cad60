#pragma once

#include "DifficultyMode.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Brisko::Configs {

/// The player's settings, kept in Brisko.bcfg.
class Config {
public:
    DifficultyMode Difficulty = DifficultyMode::Easy;
    std::uint32_t Width = 10;
    std::uint32_t Height = 10;
    std::uint32_t Count = 25;
    bool LogEnabled = true;

    /// The settings in the file, or none when it is missing, unreadable, larger than 1 MiB or holds
    /// null. A file that is there but could not be read for a reason other than its content (no
    /// memory, an I/O error, access refused) gives none as well, with the reason in whyNotRead when
    /// given: its settings are unknown then, not wrong. Never throws.
    static std::optional<Config> Load(const QString& path, QString* whyNotRead = nullptr);
    /// Writes the settings to the file; false when that failed, with the reason in whyNot when given,
    /// and the old settings then stay. Only a missing name or a regular file, also behind a link, is
    /// written; the file keeps its folder, owner, group, mode and other names. Never throws.
    static bool Save(const Config& config, const QString& path, QString* whyNot = nullptr);
};

}
