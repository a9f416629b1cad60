#pragma once

#include "MeasuredText.h"

#include <QLabel>

namespace Brisko::UIs {

/// A label of one line of text that is measured once for each text and font. Measuring a colour
/// emoji decodes its picture every time, and a QLabel measures its text three times for its two
/// size hints, which are the same for one line of text.
class OneLineLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    mutable MeasuredText _line;
};

}
