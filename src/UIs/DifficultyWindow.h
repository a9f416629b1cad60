#pragma once

#include <QDialog>

namespace Brisko::Configs {
class Config;
}

namespace Brisko::UIs {

/// Edits the difficulty and the custom board of the given settings in place, while it is open.
class DifficultyWindow : public QDialog {
    Q_OBJECT

public:
    DifficultyWindow(Configs::Config& config, QWidget* parent);
};

}
