/*
 * Measures again only at first, or when the text or font differs from the last.
 */
#include "MeasuredText.h"

namespace Brisko::UIs {

QSize MeasuredText::Size(const QString& text, const QFont& font, const std::function<QSize()>& measure)
{
    if (!_size.isValid() || _text != text || _font != font) {
        _size = measure();
        _text = text;
        _font = font;
    }
    return _size;
}

}
