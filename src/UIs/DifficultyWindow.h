#pragma once

#include <QDialog>

#include <cstdint>

namespace Brisko::Configs {
class Config;
}

namespace Brisko::UIs {

class NumberBox;

/// Edits the difficulty and the custom board of the given settings in place, while it is open.
class DifficultyWindow : public QDialog {
    Q_OBJECT

public:
    DifficultyWindow(Configs::Config& config, QWidget* parent);

private:
    /// Builds the layout and keeps its named controls.
    void InitializeComponent();
    /// Checks the radio button of the stored difficulty; none when it names no difficulty.
    void ApplyUI();
    /// Stores the difficulty that the newly checked button names.
    void Difficulty_Checked(QObject* sender);
    /// Shows the stored number in the box and stores each number the player enters there.
    void Bind(NumberBox* box, std::uint32_t& setting);

    Configs::Config& _config;
    /// The controls the layout names, under those names ("width" and "height" would otherwise
    /// hide QWidget's own members).
    struct {
        QWidget* difficulty = nullptr;
        NumberBox* width = nullptr;
        NumberBox* height = nullptr;
        NumberBox* mine = nullptr;
    } ui;
};

}
