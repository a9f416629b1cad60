/*
 * Each colour function returns a function-local static brush built on its first call from an
 * opaque ARGB constant, so all callers share one QBrush per colour for the program's life.
 */
#include "KnownBrushes.h"

#include <QColor>

namespace Brisko::ValueConverters::KnownBrushes {

namespace {

template <QRgb Argb>
const QBrush& Solid()
{
    static const QBrush brush(QColor::fromRgba(Argb));
    return brush;
}

}

const QBrush& Red() { return Solid<0xFFFF0000>(); }
const QBrush& Silver() { return Solid<0xFFC0C0C0>(); }
const QBrush& White() { return Solid<0xFFFFFFFF>(); }
const QBrush& Yellow() { return Solid<0xFFFFFF00>(); }
const QBrush& Green() { return Solid<0xFF008000>(); }
const QBrush& Black() { return Solid<0xFF000000>(); }
const QBrush& Blue() { return Solid<0xFF0000FF>(); }

}
