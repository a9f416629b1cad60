/*
 * A cell keeps three pieces of state (flag mark, flipped, doomed) and derives its glyph from them
 * in CalculateIcon. Each setter needs a BlockWriteKey, returns early when nothing changes, and
 * otherwise refreshes the cached glyph before its own change signal, so IconChanged comes first
 * and only when the text differs. The glyph strings are built once and shared.
 */
#include "Block.h"

#include "BoardGeneration.h"
#include "Glyphs.h"

namespace Brisko {

namespace {

// Shared strings: a flood of many cells allocates none.
const QString CountGlyphs[] = {
    Glyphs::Counts[0].toString(), Glyphs::Counts[1].toString(), Glyphs::Counts[2].toString(),
    Glyphs::Counts[3].toString(), Glyphs::Counts[4].toString(), Glyphs::Counts[5].toString(),
    Glyphs::Counts[6].toString(), Glyphs::Counts[7].toString(), Glyphs::Counts[8].toString(),
};
const QString ExplodedGlyph = Glyphs::Exploded.toString();
const QString MineGlyph = Glyphs::Mine.toString();
const QString QuestionGlyph = Glyphs::QuestionMark.toString();
const QString FlagGlyph = Glyphs::Flag.toString();
const QString WrongFlagGlyph = Glyphs::WrongFlag.toString();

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
    // Keeps the board's packed flag byte in step: 1 only for a flag, 0 for no mark or a question
    // mark.
    if (_flagSlot)
        *_flagSlot = _isFlagged == true;
    OnIconChanged(*this);
    Q_EMIT IsFlaggedChanged(IsFlaggedVariant());
}

void Block::KeepFlagIn(std::uint8_t& slot, BlockWriteKey)
{
    _flagSlot = &slot;
    // Written at once, so the packed copy is right from the moment it is attached.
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
    const bool isMine = IsMineValue(Value);
    if (_isFlipped)
        return isMine ? ExplodedGlyph : CountGlyphs[Value];
    const bool isFlag = _isFlagged == true;
    // A lost game shows unflagged mines; a flagged mine keeps its flag.
    if (_isDoomed && isMine && !isFlag)
        return MineGlyph;
    if (!_isFlagged.has_value())
        return QuestionGlyph;
    if (!isFlag)
        return QString();
    // After a loss, a flag on a cell without a mine turns into a wrong flag.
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
