#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace Brisko {

class MineSweeper;
namespace Testing {
struct BlockWriter;
}

/// Leave to change a cell, which only the engine can give (and the tests, for cells without a game):
/// the game keeps packed copies of its cells' states (uncovered cells, flags, the covered safe cells
/// left), and a write from elsewhere would leave them behind, in a game that can no longer be won.
class BlockWriteKey {
    friend class MineSweeper;
    friend struct Testing::BlockWriter;
    BlockWriteKey() = default;
};

/// One cell of the board. Its glyph, Icon, follows its state and is what the board view shows.
class Block : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Icon READ Icon NOTIFY IconChanged)
    /// Null for a question mark, else true for a flag and false for no mark.
    Q_PROPERTY(QVariant IsFlagged READ IsFlaggedVariant NOTIFY IsFlaggedChanged)
    Q_PROPERTY(bool IsFlipped READ IsFlipped NOTIFY IsFlippedChanged)
    Q_PROPERTY(bool IsDoomed READ IsDoomed NOTIFY IsDoomedChanged)

public:
    Block(std::int32_t index, std::int8_t value, QObject* parent = nullptr);

    /// Row-major position on the board.
    const std::int32_t Index;
    /// MineValue for a mine, else the number of neighbouring mines (0 to 8).
    const std::int8_t Value;

    const QString& Icon() const;

    /// false: no mark; true: a flag; no value: a question mark.
    std::optional<bool> IsFlagged() const;
    void SetIsFlagged(std::optional<bool> mark, BlockWriteKey);
    bool IsFlipped() const;
    void SetIsFlipped(bool flipped, BlockWriteKey);
    bool IsDoomed() const;
    void SetIsDoomed(bool doomed, BlockWriteKey);

    /// From now on the cell also records in slot whether it carries a flag (1) or not (0), so that
    /// its board can keep the flags of all its cells packed together.
    void KeepFlagIn(std::uint8_t& slot, BlockWriteKey);

    /// The glyph for the present state.
    QString CalculateIcon() const;

Q_SIGNALS:
    void IconChanged(const QString& icon);
    void IsFlaggedChanged(const QVariant& mark);
    void IsFlippedChanged(bool flipped);
    void IsDoomedChanged(bool doomed);

private:
    QVariant IsFlaggedVariant() const;
    static void OnIconChanged(Block& cell);

    QString _icon;
    std::uint8_t* _flagSlot = nullptr;
    std::optional<bool> _isFlagged = false;
    bool _isFlipped = false;
    bool _isDoomed = false;
};

}
