#include "GlyphIcon.h"

#include "DeferredIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

namespace Brisko::UIs {

QIcon GlyphIcon(const QWidget& widget, const QString& glyph)
{
    const int side = widget.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &widget);
    const qreal ratio = widget.devicePixelRatioF();
    const QColor colour = widget.palette().color(QPalette::WindowText);
    // A glyph that the font lacks is looked up among the system's fonts, which takes milliseconds:
    // the drawing waits until the menu first shows the icon.
    return DeferredIcon([=] {
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(colour);
        painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, glyph);
        return QIcon(pixmap);
    });
}

}
