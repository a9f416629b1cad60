/*
 * Builds the difficulty dialog and ties its controls to the settings passed in, so that every
 * choice is written straight into them. A row of four radio buttons stands for the difficulty
 * values 0 to 3, in that order. Three number boxes hold the custom width, height and mine count.
 * The constructor first builds the layout, then binds each box to its setting, and only then
 * checks the button of the stored difficulty.
 */
#include "DifficultyWindow.h"

#include "BoardSizes.h"
#include "Config.h"
#include "DifficultyMode.h"
#include "GroupFrame.h"
#include "NumberBox.h"
#include "PaddedLabel.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Brisko::UIs {

namespace {
// One radio button per difficulty value, from 0 to 3.
constexpr int DifficultyCount = 4;
constexpr int RadioButtonMinimumWidth = 66;

NumberBox* AddNumberBox(QHBoxLayout* row, const QString& label, const QString& name, std::uint32_t minimum,
                        std::uint32_t maximum)
{
    row->addWidget(PaddedLabel(label));
    auto* box = new NumberBox(minimum, maximum);
    box->setObjectName(name);
    row->addWidget(box);
    return box;
}
}

DifficultyWindow::DifficultyWindow(Configs::Config& config, QWidget* parent)
    : QDialog(parent)
    , _config(config)
{
    InitializeComponent();
    // Each box is bound before ApplyUI, so it shows the stored number from the start.
    Bind(ui.width, _config.Width);
    Bind(ui.height, _config.Height);
    Bind(ui.mine, _config.Count);
    // Checking the stored button emits toggled, which stores the same difficulty again.
    ApplyUI();
}

void DifficultyWindow::InitializeComponent()
{
    setWindowTitle(QStringLiteral("Difficulty Setting"));
    setWindowModality(Qt::WindowModal);

    ui.difficulty = new QWidget;
    ui.difficulty->setObjectName(QStringLiteral("difficulty"));
    auto* choices = new QHBoxLayout(ui.difficulty);
    choices->setContentsMargins(5, 5, 5, 5);
    choices->setSpacing(0);
    // Each button's position is the value of the difficulty it names.
    for (int value = 0; value < DifficultyCount; ++value) {
        auto* button = new QRadioButton(ToString(static_cast<DifficultyMode>(value)));
        button->setMinimumWidth(RadioButtonMinimumWidth);
        // Only the newly checked button stores anything. Sibling radio buttons are exclusive, so
        // the one that was checked before emits toggled(false).
        connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
            if (checked)
                Difficulty_Checked(button);
        });
        choices->addWidget(button);
    }
    // Both rows keep their controls at their own widths, packed to the left.
    choices->addStretch();

    auto* custom = new QWidget;
    auto* row = new QHBoxLayout(custom);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The bounds come from BoardSizes: sides of 3 to 100 cells, and 1 to 99 × 99 = 9801 mines.
    ui.width = AddNumberBox(row, QStringLiteral("Width"), QStringLiteral("width"), SmallestSide, LargestSide);
    ui.height = AddNumberBox(row, QStringLiteral("Height"), QStringLiteral("height"), SmallestSide, LargestSide);
    ui.mine = AddNumberBox(row, QStringLiteral("Mine"), QStringLiteral("mine"), FewestMines, MostMines);
    row->addStretch();

    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(5, 5, 5, 5);
    content->setSpacing(0);
    content->addWidget(new GroupFrame(QStringLiteral("Difficulty"), ui.difficulty));
    content->addWidget(new GroupFrame(QStringLiteral("Custom"), custom));
    // The dialog is fixed at the size its contents ask for, so the player cannot resize it.
    content->setSizeConstraint(QLayout::SetFixedSize);
}

void DifficultyWindow::ApplyUI()
{
    const auto position = static_cast<int>(_config.Difficulty);
    const QLayout* choices = ui.difficulty->layout();
    // A stored value outside the buttons, for example from a hand-edited file, leaves every button
    // unchecked. The stretch item counts as well, but it holds no widget, so it yields no button.
    if (position < 0 || position >= choices->count())
        return;
    if (auto* button = qobject_cast<QRadioButton*>(choices->itemAt(position)->widget()))
        button->setChecked(true);
}

void DifficultyWindow::Difficulty_Checked(QObject* sender)
{
    const auto* button = qobject_cast<QRadioButton*>(sender);
    if (button == nullptr)
        return;
    // A button without text is taken to name the custom difficulty.
    const QString name = button->text().isEmpty() ? QStringLiteral("Custom") : button->text();
    // The mode is found by comparing names. When no name matches, the stored difficulty stays as
    // it was.
    for (int value = 0; value < DifficultyCount; ++value) {
        const auto mode = static_cast<DifficultyMode>(value);
        if (ToString(mode) == name)
            _config.Difficulty = mode;
    }
}

void DifficultyWindow::Bind(NumberBox* box, std::uint32_t& setting)
{
    box->SetValue(setting);
    // The connection holds a reference to the setting, so the settings must outlive the dialog.
    connect(box, &NumberBox::ValueEdited, this, [&setting](std::uint32_t value) { setting = value; });
}

}
