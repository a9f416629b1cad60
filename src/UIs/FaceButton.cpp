#include "FaceButton.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace Brisko::UIs {

QSize FaceButton::sizeHint() const
{
    ensurePolished();
    const QSize glyph = fontMetrics().size(Qt::TextShowMnemonic, text());
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style pads the given content as for any button; the text's minimum width applies only
    // to an option that carries text.
    option.text.clear();
    option.rect.setSize(glyph);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, glyph, this);
}

}
