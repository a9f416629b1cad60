#pragma once

class QString;

namespace Brisko::Configs {
class Config;
}

namespace Brisko::UIs {

/// Saves the settings as the main window closes. Nothing is left to do about a save that fails, so
/// the run's settings are lost then, but the file and the reason go to the standard error stream.
void SaveSettings(const Configs::Config& config, const QString& path);

}
