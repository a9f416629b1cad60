#pragma once

#include <QAbstractSpinBox>

#include <cstdint>
#include <optional>

namespace Brisko::UIs {

/// A box for a whole number within limits, shown with the locale's group separators.
/// Unlike QSpinBox it shows a value given from outside unchanged even beyond its limits, and an
/// emptied box stays empty: the value is only ever replaced by one the player enters.
class NumberBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    NumberBox(std::uint32_t minimum, std::uint32_t maximum, QWidget* parent = nullptr);

    /// Shows the value as it is, without clamping it to the limits; emits nothing.
    void SetValue(std::uint32_t value);

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;

Q_SIGNALS:
    /// The player typed or stepped to a whole number within the limits.
    void ValueEdited(std::uint32_t value);

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// The typed number when the text is a whole number within the limits: digits with optional
    /// surrounding white space and an optional sign, no group separators.
    std::optional<std::uint32_t> Parse(const QString& text) const;
    QString Format(std::uint32_t value) const;
    void Commit(std::uint32_t value);
    void TextEdited(const QString& text);

    std::uint32_t _minimum;
    std::uint32_t _maximum;
    std::uint32_t _value;
    /// The value last given from outside: the box is wide enough for it, as for its limits.
    std::uint32_t _given;
};

}
