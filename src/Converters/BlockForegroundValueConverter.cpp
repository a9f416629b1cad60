/*
 * Picks a cell's text brush from its glyph: yellow on an explosion, green for a flag, red for a
 * mine, black for question mark, wrong flag and blank, blue for any other glyph. Conversion back
 * always throws.
 */
#include "BlockForegroundValueConverter.h"

#include "GlyphOf.h"
#include "Glyphs.h"
#include "KnownBrushes.h"
#include "NotImplementedError.h"

namespace Brisko::ValueConverters {

const QBrush& BlockForegroundValueConverter::Convert(const QVariant& value) const
{
    const QString glyph = GlyphOf(value);
    if (glyph == Glyphs::Exploded)
        return KnownBrushes::Yellow();
    if (glyph == Glyphs::Flag)
        return KnownBrushes::Green();
    if (glyph == Glyphs::Mine)
        return KnownBrushes::Red();
    if (glyph == Glyphs::QuestionMark || glyph == Glyphs::WrongFlag || glyph == Glyphs::Covered)
        return KnownBrushes::Black();
    return KnownBrushes::Blue();
}

QVariant BlockForegroundValueConverter::ConvertBack(const QVariant&) const
{
    throw NotImplementedError();
}

}
