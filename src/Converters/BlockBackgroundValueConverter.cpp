/*
 * Picks a cell's background brush from its glyph: red for an explosion, silver for blank, flag and
 * question mark, white for any other glyph, revealed mines and wrong flags included.
 */
#include "BlockBackgroundValueConverter.h"

#include "GlyphOf.h"
#include "Glyphs.h"
#include "KnownBrushes.h"
#include "NotImplementedError.h"

namespace Brisko::ValueConverters {

const QBrush& BlockBackgroundValueConverter::Convert(const QVariant& value) const
{
    const QString glyph = GlyphOf(value);
    if (glyph == Glyphs::Exploded)
        return KnownBrushes::Red();
    if (glyph == Glyphs::Covered || glyph == Glyphs::Flag || glyph == Glyphs::QuestionMark)
        return KnownBrushes::Silver();
    return KnownBrushes::White();
}

QVariant BlockBackgroundValueConverter::ConvertBack(const QVariant&) const
{
    throw NotImplementedError();
}

}
