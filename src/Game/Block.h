#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace Brisko {

/// One cell of the board. Its glyph, Icon, follows its state and is what the board view shows.
class Block : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Icon READ Icon NOTIFY IconChanged)
    /// Null for a question mark, else true for a flag and false for no mark.
    Q_PROPERTY(QVariant IsFlagged READ IsFlaggedVariant WRITE SetIsFlaggedVariant NOTIFY IsFlaggedChanged)
    Q_PROPERTY(bool IsFlipped READ IsFlipped WRITE SetIsFlipped NOTIFY IsFlippedChanged)
    Q_PROPERTY(bool IsDoomed READ IsDoomed WRITE SetIsDoomed NOTIFY IsDoomedChanged)

public:
    Block(std::int32_t index, std::int8_t value, QObject* parent = nullptr);

    /// Row-major position on the board.
    const std::int32_t Index;
    /// -1 for a mine, else the number of neighbouring mines (0 to 8).
    const std::int8_t Value;

    const QString& Icon() const;

    /// false: no mark; true: a flag; no value: a question mark.
    std::optional<bool> IsFlagged() const;
    void SetIsFlagged(std::optional<bool> mark);
    bool IsFlipped() const;
    void SetIsFlipped(bool flipped);
    bool IsDoomed() const;
    void SetIsDoomed(bool doomed);

    /// From now on the cell also records in slot whether it carries a flag (1) or not (0), so that
    /// its board can keep the flags of all its cells packed together.
    void KeepFlagIn(std::uint8_t& slot);

    /// The glyph for the present state.
    QString CalculateIcon() const;

Q_SIGNALS:
    void IconChanged(const QString& icon);
    void IsFlaggedChanged(const QVariant& mark);
    void IsFlippedChanged(bool flipped);
    void IsDoomedChanged(bool doomed);

private:
    QVariant IsFlaggedVariant() const;
    void SetIsFlaggedVariant(const QVariant& mark);
    static void OnIconChanged(Block& cell);

    QString _icon;
    std::uint8_t* _flagSlot = nullptr;
    std::optional<bool> _isFlagged = false;
    bool _isFlipped = false;
    bool _isDoomed = false;
};

}
