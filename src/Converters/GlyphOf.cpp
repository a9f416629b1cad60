/*
 * Checks the type first, so a number or other non-string never turns into glyph text.
 */
#include "GlyphOf.h"

#include <stdexcept>

namespace Brisko::ValueConverters {

QString GlyphOf(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        throw std::invalid_argument("Value source should be an Icon! (Parameter 'value')");
    return value.toString();
}

}
