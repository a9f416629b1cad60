#pragma once

#include <QBrush>

/// The named colours of the cells, each one shared, immutable, opaque solid brush.
namespace Brisko::ValueConverters::KnownBrushes {

const QBrush& Red();
const QBrush& Silver();
const QBrush& White();
const QBrush& Yellow();
/// Half-intensity green, #008000.
const QBrush& Green();
const QBrush& Black();
const QBrush& Blue();

}
