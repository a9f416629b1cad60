#include "StatusLabels.h"

#include "EmojiFont.h"
#include "PaddedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringView>

#include <algorithm>

namespace Brisko::UIs {

namespace {

constexpr int LabelPixelSize = 24;
constexpr int NumberLabelWidth = 60;

/// A number whose width follows its count of characters, each given the room of the widest digit
/// (or of the minus sign, should a font draw it wider): a counter at 1111 and at 1110 keeps its
/// width, and so does the window, whose width follows the status row's.
class NumberText final : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return WithSteadyWidth(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return WithSteadyWidth(QLabel::minimumSizeHint()); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            _measuredLength = -1;
        QLabel::changeEvent(event);
    }

private:
    QSize WithSteadyWidth(QSize hint) const
    {
        const int around = width() - contentsRect().width() + 2 * margin();
        hint.setWidth(std::max(NumberLabelWidth, around + WidestRun(text().size())));
        return hint;
    }

    // Measured once for each length: the layout asks for the hints often, the text seldom gains a
    // digit.
    int WidestRun(qsizetype length) const
    {
        if (length != _measuredLength) {
            // A run of one character, measured whole, keeps the fractions of its advances.
            const QFontMetrics metrics = fontMetrics();
            _widestRun = 0;
            for (const QChar character : QStringView(u"0123456789-"))
                _widestRun = std::max(_widestRun, metrics.horizontalAdvance(QString(length, character)));
            _measuredLength = length;
        }
        return _widestRun;
    }

    mutable qsizetype _measuredLength = -1;
    mutable int _widestRun = 0;
};

template <typename Label = QLabel>
QLabel* StatusLabel(const QString& text, QWidget& parent)
{
    QLabel* label = PaddedLabel<Label>(text);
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
    QLabel* label = StatusLabel<NumberText>(QString(), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}
