#pragma once

#include <QPushButton>

namespace Brisko::UIs {

/// The face button: as wide as its glyph with the style's button padding and frame around it.
/// Fusion makes every push button with text at least 80 px wide, which would make the status row
/// wider than a small board.
class FaceButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
};

}
