#include "BlockForegroundValueConverter.h"

#include "Glyph.h"
#include "KnownBrushes.h"
#include "NotImplementedError.h"

namespace Brisko::ValueConverters {

const QBrush& BlockForegroundValueConverter::Convert(const QVariant& value) const
{
    const QString glyph = GlyphOf(value);
    if (glyph == Glyph::Exploded)
        return KnownBrushes::Yellow();
    if (glyph == Glyph::Flag)
        return KnownBrushes::Green();
    if (glyph == Glyph::Mine)
        return KnownBrushes::Red();
    if (glyph == Glyph::QuestionMark || glyph == Glyph::WrongFlag || glyph == Glyph::Covered)
        return KnownBrushes::Black();
    return KnownBrushes::Blue();
}

QVariant BlockForegroundValueConverter::ConvertBack(const QVariant&) const
{
    throw NotImplementedError();
}

}
