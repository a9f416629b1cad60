#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

namespace Brisko::ValueConverters {

/// The glyphs of a cell that have colours of their own; any other text is a revealed count.
namespace Glyph {
inline constexpr QStringView Covered = u"";
inline constexpr QStringView Flag = u"🚩";
inline constexpr QStringView QuestionMark = u"？";
inline constexpr QStringView Exploded = u"💥";
inline constexpr QStringView Mine = u"💣";
inline constexpr QStringView WrongFlag = u"✖";
}

/// The glyph a converter was given. Throws std::invalid_argument for a value that is not a string.
QString GlyphOf(const QVariant& value);

}
