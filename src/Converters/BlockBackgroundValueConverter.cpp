#include "BlockBackgroundValueConverter.h"

#include "Glyph.h"
#include "KnownBrushes.h"
#include "NotImplementedError.h"

namespace Brisko::ValueConverters {

const QBrush& BlockBackgroundValueConverter::Convert(const QVariant& value) const
{
    const QString glyph = GlyphOf(value);
    if (glyph == Glyph::Exploded)
        return KnownBrushes::Red();
    if (glyph == Glyph::Covered || glyph == Glyph::Flag || glyph == Glyph::QuestionMark)
        return KnownBrushes::Silver();
    return KnownBrushes::White();
}

QVariant BlockBackgroundValueConverter::ConvertBack(const QVariant&) const
{
    throw NotImplementedError();
}

}
