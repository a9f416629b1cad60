/*
 * Writes the settings once; a write that fails only names the file and Config's reason in a
 * warning, then returns.
 */
#include "SettingsSaving.h"

#include "Config.h"

#include <QDebug>
#include <QString>

namespace Brisko::UIs {

void SaveSettings(const Configs::Config& config, const QString& path)
{
    QString reason;
    if (!Configs::Config::Save(config, path, &reason))
        qWarning().noquote() << QStringLiteral("Cannot save the settings to \"%1\": %2").arg(path, reason);
}

}
