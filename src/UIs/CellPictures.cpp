#include "CellPictures.h"

#include "EmojiFont.h"
#include "Glyphs.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>

namespace Brisko::UIs {

namespace {

/// Styles draw a button's frame as an outline and a lighter line inside it.
constexpr int FrameWidth = 2;
constexpr int GlyphPixelSize = 16;

/// Left to Qt's fallback, "✖" would come from the colour emoji font and ignore the foreground
/// colour, and the full-width digits from whichever CJK font fontconfig ranks first.
QString FamilyFor(const QString& glyph)
{
    if (glyph == Glyphs::WrongFlag)
        return QStringLiteral("DejaVu Sans");
    if (!glyph.isEmpty() && glyph.front().isHighSurrogate())
        return EmojiFamily();
    return QStringLiteral("Noto Sans CJK JP");
}

QFont GlyphFont(const QString& glyph)
{
    QFont font(FamilyFor(glyph));
    font.setPixelSize(GlyphPixelSize);
    return font;
}

}

void CellPictures::Clear()
{
    _pictures.clear();
    _palettes.clear();
}

QPixmap CellPictures::Get(const QString& glyph, bool hovered, int side, qreal ratio, const QWidget& widget)
{
    if (ratio != _ratio) {
        Clear();
        _ratio = ratio;
    }
    QPixmap& picture = _pictures[glyph][hovered ? 1 : 0];
    if (picture.isNull())
        picture = Draw(glyph, hovered, side, ratio, widget);
    return picture;
}

QPixmap CellPictures::Draw(const QString& glyph, bool hovered, int side, qreal ratio, const QWidget& widget)
{
    const QVariant icon(glyph);
    const QColor background = _background.Convert(icon).color();
    const QColor foreground = _foreground.Convert(icon).color();

    const int deviceSide = int(std::ceil(side * ratio));
    QPixmap picture(deviceSide, deviceSide);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QRect bounds(0, 0, side, side);

    QStyleOptionButton option;
    option.rect = bounds;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.direction = widget.layoutDirection();
    option.palette = PaletteFor(background, foreground, widget.palette());
    widget.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &widget);

    // The style's own fill would shade the converter's colour (Fusion lightens and desaturates it),
    // so the inside of the frame takes the exact colour, or nothing while hovered.
    const QRect inside = bounds.adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    if (hovered) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(inside, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter.fillRect(inside, background);
    }

    painter.setPen(foreground);
    painter.setFont(GlyphFont(glyph));
    painter.drawText(bounds, Qt::AlignCenter, glyph);
    return picture;
}

QPalette CellPictures::PaletteFor(const QColor& background, const QColor& foreground, const QPalette& base)
{
    const QPair<QRgb, QRgb> key(background.rgba(), foreground.rgba());
    auto found = _palettes.find(key);
    if (found == _palettes.end()) {
        QPalette palette = base;
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::ButtonText, foreground);
        found = _palettes.insert(key, palette);
    }
    return *found;
}

}
