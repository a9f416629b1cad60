#pragma once

#include <QProxyStyle>

namespace Brisko::UIs {

/// Qt's Fusion style, except that the arrow icons of a menu bar too narrow for its menus are read
/// only when such a bar first shows them. Fusion reads them when a menu bar is made, through every
/// image plugin that Qt has, milliseconds of start-up for icons this window never shows.
class FusionStyle : public QProxyStyle {
    Q_OBJECT

public:
    FusionStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}
