#pragma once

#include <QDialog>

namespace Brisko::UIs {

/// The program's icon, name, version and a link to its maker.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent);
};

}
