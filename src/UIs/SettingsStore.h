#pragma once

#include "Config.h"

#include <QString>

namespace Brisko::UIs {

/// The settings file as the main window uses it: read once while the window is built, written once
/// when it closes. The player has nothing to answer to what goes wrong, so it goes, with the file and
/// the reason, to the standard error stream.
class SettingsStore {
public:
    explicit SettingsStore(QString path);

    /// The settings in the file, or the defaults. A file that is there but could not be read (no
    /// memory, an I/O error, access refused) is named once with the reason, and Save then leaves it
    /// as it is: its settings are unknown, not wrong.
    Configs::Config Load();
    /// Writes the settings, unless the file could not be read; a save that fails loses the run's
    /// settings and is named with the reason.
    void Save(const Configs::Config& config) const;

private:
    QString _path;
    bool _unread = false;
};

}
