/*
 * Load must come first: its read sets _unread, and Save then checks _unread to decide whether it
 * may write the file.
 */
#include "SettingsStore.h"

#include <QDebug>

#include <utility>

namespace Brisko::UIs {

SettingsStore::SettingsStore(QString path)
    : _path(std::move(path))
{
}

Configs::Config SettingsStore::Load()
{
    QString reason;
    const std::optional<Configs::Config> loaded = Configs::Config::Load(_path, &reason);
    // The reason decides this, not the optional: any reason given turns Save into a no-op for the
    // rest of the run.
    _unread = !reason.isEmpty();
    if (_unread) {
        qWarning().noquote() << QStringLiteral(
            "Cannot read the settings from \"%1\": %2. The defaults are played, and the file is left as it is.")
                                    .arg(_path, reason);
    }
    return loaded.value_or(Configs::Config{});
}

void SettingsStore::Save(const Configs::Config& config) const
{
    QString reason;
    if (!_unread && !Configs::Config::Save(config, _path, &reason))
        qWarning().noquote() << QStringLiteral("Cannot save the settings to \"%1\": %2").arg(_path, reason);
}

}
