#pragma once

#include <QDialog>

class QLabel;

namespace Brisko::UIs {

/// The program's icon, name, version and a link to its maker.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent);

private:
    /// Builds the layout and keeps its named label.
    void InitializeComponent();
    /// Asks the desktop to open the maker's site; the window stays open either way.
    void HyperlinkButton_Click();

    QLabel* version = nullptr;
};

}
