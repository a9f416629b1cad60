#pragma once

#include <QLabel>
#include <QString>

namespace Brisko::UIs {

/// Room around a label's text, as labels keep by default on other desktops.
inline constexpr int LabelPadding = 4;

/// A label, or a kind of label, with that room around its text; its parent comes with the layout it
/// is added to.
template <typename Label = QLabel>
Label* PaddedLabel(const QString& text)
{
    auto* label = new Label(text);
    label->setMargin(LabelPadding);
    return label;
}

}
