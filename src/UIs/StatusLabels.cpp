#include "StatusLabels.h"

#include "EmojiFont.h"
#include "PaddedLabel.h"

#include <QLabel>

namespace Brisko::UIs {

namespace {

constexpr int LabelPixelSize = 24;
constexpr int NumberLabelWidth = 60;

QLabel* StatusLabel(const QString& text, QWidget& parent)
{
    QLabel* label = PaddedLabel(text);
    label->setParent(&parent);
    QFont font = label->font();
    font.setPixelSize(LabelPixelSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}

QLabel* EmojiLabel(const QString& glyph, QWidget& parent)
{
    QLabel* label = StatusLabel(glyph, parent);
    label->setFont(WithColourEmoji(label->font()));
    return label;
}

QLabel* NumberLabel(QWidget& parent)
{
    QLabel* label = StatusLabel(QString(), parent);
    label->setMinimumWidth(NumberLabelWidth);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}
