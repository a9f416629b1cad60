/*
 * Draws a titled frame around one content widget. The constructor puts the content in a vertical
 * layout whose margins clear the frame line, the gap under it and the padding. paintEvent draws
 * the rounded frame first, then covers the stretch of its top line behind the title with window
 * background before writing the title. HeaderRect, built from the bold HeaderFont, serves both the
 * painting and the two size hints, which widen the group so that the whole title always fits.
 */
#include "GroupFrame.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace Brisko::UIs {

namespace {
// The frame's top line runs this far below the top of the group, through the title.
constexpr int FrameTop = 10;
// The title's patch starts this far from the group's left edge.
constexpr int HeaderIndent = 10;
// Room on each side of the title's text inside its patch.
constexpr int HeaderPadding = 5;
constexpr qreal CornerRadius = 6;
// Frame line, the gap under the top line and the content's own padding.
constexpr int BorderWidth = 1;
constexpr int TopGap = 5;
constexpr int ContentPadding = 6;
}

GroupFrame::GroupFrame(const QString& header, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , _header(header)
{
    auto* layout = new QVBoxLayout(this);
    const int side = BorderWidth + ContentPadding;
    // With the constants above the margins are 7 on the left, right and bottom, and 10 + 1 + 5 + 6
    // = 22 on top.
    layout->setContentsMargins(side, FrameTop + BorderWidth + TopGap + ContentPadding, side, side);
    layout->addWidget(content);
}

QSize GroupFrame::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    // The group is never narrower than the title patch's right edge: a title 50 pixels wide gives
    // a patch 10 + 5 + 50 + 5, whose right() is 79, so at least 80.
    return {std::max(hint.width(), HeaderRect().right() + 1), hint.height()};
}

QSize GroupFrame::minimumSizeHint() const
{
    const QSize hint = QWidget::minimumSizeHint();
    return {std::max(hint.width(), HeaderRect().right() + 1), hint.height()};
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A mid-tone of the text colour, as the theme's frames are drawn.
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.6f);
    painter.setPen(QPen(line, BorderWidth));
    // A pen is centred on its path, so the rectangle is inset by half the line width to keep the
    // whole line inside the widget; the radius shrinks by the same half so the line's outer edge
    // keeps CornerRadius.
    const qreal half = BorderWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, FrameTop + half, -half, -half),
                            CornerRadius - half, CornerRadius - half);

    const QRect header = HeaderRect();
    // Filled after the frame is drawn, so it erases the top line where the title sits.
    painter.fillRect(header, palette().color(QPalette::Window));
    painter.setFont(HeaderFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(header.adjusted(HeaderPadding, 0, -HeaderPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     _header);
}

QFont GroupFrame::HeaderFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QRect GroupFrame::HeaderRect() const
{
    const QFontMetrics metrics(HeaderFont());
    return {HeaderIndent, 0, HeaderPadding + metrics.horizontalAdvance(_header) + HeaderPadding, metrics.height()};
}

}
