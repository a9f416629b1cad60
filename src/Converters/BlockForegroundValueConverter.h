#pragma once

#include <QBrush>
#include <QVariant>

namespace Brisko::ValueConverters {

/// The foreground colour of a cell, from its glyph.
class BlockForegroundValueConverter {
public:
    /// Throws std::invalid_argument when the value is not a string.
    const QBrush& Convert(const QVariant& value) const;
    /// Always throws NotImplementedError.
    [[noreturn]] QVariant ConvertBack(const QVariant& value) const;
};

}
