#pragma once

#include <QString>
#include <QVariant>

namespace Brisko::ValueConverters {

/// The glyph a converter was given. Throws std::invalid_argument for a value that is not a string.
QString GlyphOf(const QVariant& value);

}
