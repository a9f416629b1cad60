#include "Block.h"

namespace Brisko {

namespace {

// Revealed counts are drawn full-width; 0 is the ideographic space so that an uncovered empty
// cell differs from a covered one (""). Shared strings: a flood of many cells allocates none.
const QString CountGlyphs[] = {
    QStringLiteral(u"\u3000"),
    QStringLiteral(u"\uFF11"),
    QStringLiteral(u"\uFF12"),
    QStringLiteral(u"\uFF13"),
    QStringLiteral(u"\uFF14"),
    QStringLiteral(u"\uFF15"),
    QStringLiteral(u"\uFF16"),
    QStringLiteral(u"\uFF17"),
    QStringLiteral(u"\uFF18"),
};
const QString ExplodedGlyph = QStringLiteral(u"\U0001F4A5");
const QString MineGlyph = QStringLiteral(u"\U0001F4A3");
const QString QuestionGlyph = QStringLiteral(u"\uFF1F");
const QString FlagGlyph = QStringLiteral(u"\U0001F6A9");
const QString WrongFlagGlyph = QStringLiteral(u"\u2716");

}

Block::Block(std::int32_t index, std::int8_t value, QObject* parent)
    : QObject(parent)
    , Index(index)
    , Value(value)
{
}

const QString& Block::Icon() const
{
    return _icon;
}

std::optional<bool> Block::IsFlagged() const
{
    return _isFlagged;
}

void Block::SetIsFlagged(std::optional<bool> mark, BlockWriteKey)
{
    if (_isFlagged == mark)
        return;
    _isFlagged = mark;
    if (_flagSlot)
        *_flagSlot = _isFlagged == true;
    OnIconChanged(*this);
    Q_EMIT IsFlaggedChanged(IsFlaggedVariant());
}

void Block::KeepFlagIn(std::uint8_t& slot, BlockWriteKey)
{
    _flagSlot = &slot;
    slot = _isFlagged == true;
}

bool Block::IsFlipped() const
{
    return _isFlipped;
}

void Block::SetIsFlipped(bool flipped, BlockWriteKey)
{
    if (_isFlipped == flipped)
        return;
    _isFlipped = flipped;
    OnIconChanged(*this);
    Q_EMIT IsFlippedChanged(flipped);
}

bool Block::IsDoomed() const
{
    return _isDoomed;
}

void Block::SetIsDoomed(bool doomed, BlockWriteKey)
{
    if (_isDoomed == doomed)
        return;
    _isDoomed = doomed;
    OnIconChanged(*this);
    Q_EMIT IsDoomedChanged(doomed);
}

QString Block::CalculateIcon() const
{
    const bool isMine = Value == -1;
    if (_isFlipped)
        return isMine ? ExplodedGlyph : CountGlyphs[Value];
    const bool isFlag = _isFlagged == true;
    if (_isDoomed && isMine && !isFlag)
        return MineGlyph;
    if (!_isFlagged.has_value())
        return QuestionGlyph;
    if (!isFlag)
        return QString();
    return _isDoomed && !isMine ? WrongFlagGlyph : FlagGlyph;
}

QVariant Block::IsFlaggedVariant() const
{
    return _isFlagged.has_value() ? QVariant(*_isFlagged) : QVariant();
}

void Block::OnIconChanged(Block& cell)
{
    QString icon = cell.CalculateIcon();
    if (icon == cell._icon)
        return;
    cell._icon = std::move(icon);
    Q_EMIT cell.IconChanged(cell._icon);
}

}
