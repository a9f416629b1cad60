#include "FaceButton.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace Brisko::UIs {

QSize FaceButton::sizeHint() const
{
    ensurePolished();
    if (_size.isValid() && _measuredText == text() && _measuredFont == font())
        return _size;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize glyph = fontMetrics().size(Qt::TextShowMnemonic, text());
    // The style pads the given content as for any button; the text's minimum width applies only
    // to an option that carries text.
    option.text.clear();
    option.rect.setSize(glyph);
    _size = style()->sizeFromContents(QStyle::CT_PushButton, &option, glyph, this);
    _measuredText = text();
    _measuredFont = font();
    return _size;
}

}
