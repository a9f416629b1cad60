#include "NumberBox.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace Brisko::UIs {

NumberBox::NumberBox(std::uint32_t minimum, std::uint32_t maximum, QWidget* parent)
    : QAbstractSpinBox(parent)
    , _minimum(minimum)
    , _maximum(maximum)
    , _value(minimum)
    , _given(minimum)
{
    // The box reads every keystroke itself; the base class has no value type of its own to track.
    setKeyboardTracking(false);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberBox::TextEdited);
    lineEdit()->setText(Format(_value));
}

void NumberBox::SetValue(std::uint32_t value)
{
    _value = value;
    _given = value;
    lineEdit()->setText(Format(value));
    updateGeometry();
}

QValidator::State NumberBox::validate(QString& input, int& /*pos*/) const
{
    // Anything may be typed; only a number within the limits is taken, and the rest is put right
    // when the box loses the focus.
    return Parse(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void NumberBox::stepBy(int steps)
{
    const auto stepped = std::clamp<qint64>(qint64{_value} + steps, _minimum, _maximum);
    Commit(static_cast<std::uint32_t>(stepped));
    lineEdit()->setText(Format(_value));
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

QSize NumberBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    int textWidth = 0;
    for (const std::uint32_t value : {_minimum, _maximum, _given})
        textWidth = std::max(textWidth, metrics.horizontalAdvance(Format(value) + u' '));
    const int cursorWidth = 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(textWidth + cursorWidth, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    if (_value < _maximum)
        enabled |= StepUpEnabled;
    if (_value > _minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    // Text that was not taken gives way to the value again; an emptied box stays empty.
    if (event->reason() != Qt::PopupFocusReason && !lineEdit()->text().isEmpty())
        lineEdit()->setText(Format(_value));
    QAbstractSpinBox::focusOutEvent(event);
}

std::optional<std::uint32_t> NumberBox::Parse(const QString& text) const
{
    QLocale plain = locale();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const qlonglong number = plain.toLongLong(text.trimmed(), &ok);
    if (!ok || number < _minimum || number > _maximum)
        return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

QString NumberBox::Format(std::uint32_t value) const
{
    QLocale grouped = locale();
    grouped.setNumberOptions(grouped.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(qulonglong{value});
}

void NumberBox::Commit(std::uint32_t value)
{
    _value = value;
    Q_EMIT ValueEdited(value);
}

void NumberBox::TextEdited(const QString& text)
{
    if (const auto number = Parse(text))
        Commit(*number);
}

}
