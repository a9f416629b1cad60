#pragma once

#include "BlockBackgroundValueConverter.h"
#include "BlockForegroundValueConverter.h"

#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include <array>

class QWidget;

namespace Brisko::UIs {

/// Cell buttons drawn in advance, one per glyph and hover state at one device pixel ratio, so that
/// painting the board is a series of blits: a colour emoji costs far too much to draw at every paint.
class CellPictures {
public:
    /// Forgets every picture, for a new style or palette.
    void Clear();
    /// The cell button of the given side showing the glyph in the widget's style, drawn for the
    /// device pixel ratio. While hovered the button has a frame and no fill, so that the widget's
    /// background shows through.
    QPixmap Get(const QString& glyph, bool hovered, int side, qreal ratio, const QWidget& widget);

private:
    QPixmap Draw(const QString& glyph, bool hovered, int side, qreal ratio, const QWidget& widget);
    /// One palette per colour pair: styles cache their bevels keyed on the palette.
    QPalette PaletteFor(const QColor& background, const QColor& foreground, const QPalette& base);

    qreal _ratio = 0;
    QHash<QString, std::array<QPixmap, 2>> _pictures;
    QHash<QPair<QRgb, QRgb>, QPalette> _palettes;
    ValueConverters::BlockBackgroundValueConverter _background;
    ValueConverters::BlockForegroundValueConverter _foreground;
};

}
