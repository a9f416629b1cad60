#include "KnownBrushes.h"

#include <QColor>

namespace Brisko::ValueConverters::KnownBrushes {

namespace {

QBrush Solid(QRgb argb)
{
    return QBrush(QColor::fromRgba(argb));
}

}

const QBrush& Red()
{
    static const QBrush brush = Solid(0xFFFF0000);
    return brush;
}

const QBrush& Silver()
{
    static const QBrush brush = Solid(0xFFC0C0C0);
    return brush;
}

const QBrush& White()
{
    static const QBrush brush = Solid(0xFFFFFFFF);
    return brush;
}

const QBrush& Yellow()
{
    static const QBrush brush = Solid(0xFFFFFF00);
    return brush;
}

const QBrush& Green()
{
    static const QBrush brush = Solid(0xFF008000);
    return brush;
}

const QBrush& Black()
{
    static const QBrush brush = Solid(0xFF000000);
    return brush;
}

const QBrush& Blue()
{
    static const QBrush brush = Solid(0xFF0000FF);
    return brush;
}

}
