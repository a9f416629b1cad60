/*
 * Pins how a board cell turns its value, its mark and its flipped and doomed states into one
 * displayed glyph, and when it notifies. Tests build a Block directly, change it only through
 * setters that take a BlockWriteKey, and watch its change signals with QSignalSpy or read the same
 * state back as Qt properties.
 */
#include "Block.h"
#include "BlockWriter.h"
#include "Glyphs.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <type_traits>

namespace Brisko {
namespace {

// A default QString is empty, the glyph of a covered, unmarked cell.
const QString Covered;
const QString Flag = Glyphs::Flag.toString();
const QString Question = Glyphs::QuestionMark.toString();
const QString Exploded = Glyphs::Exploded.toString();
const QString Mine = Glyphs::Mine.toString();
const QString WrongFlag = Glyphs::WrongFlag.toString();

QString Count(int value)
{
    return Glyphs::Counts[std::size_t(value)].toString();
}

// A cell's mark has three states: false for none, true for a flag, and the empty optional for a
// question mark, which is neither true nor false.
constexpr std::optional<bool> NoMark = false;
constexpr std::optional<bool> Flagged = true;
constexpr std::optional<bool> Questioned = std::nullopt;

// Every setter call below passes this key, and the static_assert further down keeps other code
// from making one itself.
const BlockWriteKey Key = Testing::BlockWriter::Key();

struct GlyphCase {
    const char* label;
    std::int8_t value;
    std::optional<bool> mark;
    bool flipped;
    QString notDoomed;
    QString doomed;
};

// The characters every part of the program and the game's players know the cells by.
TEST(BlockTest, GlyphsAreTheirOneCharacters)
{
    const std::pair<QStringView, QStringView> glyphs[] = {
        {Glyphs::Covered, u""},
        {Glyphs::Flag, u"\U0001F6A9"},
        {Glyphs::QuestionMark, u"\uFF1F"},
        {Glyphs::Exploded, u"\U0001F4A5"},
        {Glyphs::Mine, u"\U0001F4A3"},
        {Glyphs::WrongFlag, u"\u2716"},
        {Glyphs::Counts[0], u"\u3000"},
        {Glyphs::Counts[1], u"\uFF11"},
        {Glyphs::Counts[2], u"\uFF12"},
        {Glyphs::Counts[3], u"\uFF13"},
        {Glyphs::Counts[4], u"\uFF14"},
        {Glyphs::Counts[5], u"\uFF15"},
        {Glyphs::Counts[6], u"\uFF16"},
        {Glyphs::Counts[7], u"\uFF17"},
        {Glyphs::Counts[8], u"\uFF18"},
    };
    for (const auto& [glyph, characters] : glyphs)
        EXPECT_EQ(glyph, characters) << characters.toString().toStdString();
}

TEST(BlockTest, GlyphFollowsEveryStateOfTheCell)
{
    // Each row gives the glyph before and after the cell is doomed. A flipped cell shows its count
    // or the explosion either way. A covered mine shows the mine when it has no mark or a question
    // mark. A flag on a covered safe cell becomes a wrong flag, and other covered cells keep their
    // glyph.
    const GlyphCase cases[] = {
        { "flipped mine", -1, NoMark, true, Exploded, Exploded },
        { "flipped empty", 0, NoMark, true, Count(0), Count(0) },
        { "flipped 1", 1, NoMark, true, Count(1), Count(1) },
        { "flipped 3", 3, NoMark, true, Count(3), Count(3) },
        { "flipped 8", 8, NoMark, true, Count(8), Count(8) },
        { "flipped 2 under a question mark", 2, Questioned, true, Count(2), Count(2) },
        { "covered mine", -1, NoMark, false, Covered, Mine },
        { "covered mine, question mark", -1, Questioned, false, Question, Mine },
        { "covered mine, flag", -1, Flagged, false, Flag, Flag },
        { "covered safe", 4, NoMark, false, Covered, Covered },
        { "covered safe, question mark", 0, Questioned, false, Question, Question },
        { "covered safe, flag", 1, Flagged, false, Flag, WrongFlag },
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(c.label);
        Block cell(7, c.value);
        EXPECT_EQ(cell.Icon(), Covered);
        // The mark goes on before the flip and the doom goes on last, so the flipped rows check
        // that flipping hides a question mark.
        cell.SetIsFlagged(c.mark, Key);
        cell.SetIsFlipped(c.flipped, Key);
        EXPECT_EQ(cell.Icon(), c.notDoomed);
        cell.SetIsDoomed(true, Key);
        EXPECT_EQ(cell.Icon(), c.doomed);
        // The recomputed glyph must equal what Icon() reports after the same sequence of setters.
        EXPECT_EQ(cell.CalculateIcon(), cell.Icon());
    }
}

TEST(BlockTest, MarkCycleNotifiesEachNewGlyph)
{
    Block cell(0, 2);
    QSignalSpy icons(&cell, &Block::IconChanged);
    QSignalSpy marks(&cell, &Block::IsFlaggedChanged);
    QStringList seen;
    // The lambda records each glyph the signal carries, so the order of the three changes is
    // checked as well as their count.
    QObject::connect(&cell, &Block::IconChanged, [&](const QString& icon) { seen.append(icon); });

    for (const std::optional<bool> mark : { Flagged, Questioned, NoMark })
        cell.SetIsFlagged(mark, Key);

    EXPECT_EQ(seen, (QStringList { Flag, Question, Covered }));
    EXPECT_EQ(icons.count(), 3);
    ASSERT_EQ(marks.count(), 3);
    EXPECT_EQ(marks.at(0).at(0), QVariant(true));
    EXPECT_TRUE(marks.at(1).at(0).isNull()) << "a question mark travels as a null variant";
    EXPECT_EQ(marks.at(2).at(0), QVariant(false));
}

TEST(BlockTest, ChangesThatKeepTheGlyphDoNotNotifyIt)
{
    Block covered(0, 1);
    Block count(1, 3);
    count.SetIsFlipped(true, Key);
    QSignalSpy coveredIcons(&covered, &Block::IconChanged);
    QSignalSpy countIcons(&count, &Block::IconChanged);
    QSignalSpy coveredDoomed(&covered, &Block::IsDoomedChanged);

    // Dooming a covered safe cell or a flipped count leaves its glyph as it was, and repeating a
    // setter is no change, so neither IconChanged spy fires.
    covered.SetIsDoomed(true, Key);
    count.SetIsDoomed(true, Key);
    covered.SetIsDoomed(true, Key);
    count.SetIsFlipped(true, Key);

    EXPECT_EQ(coveredIcons.count(), 0);
    EXPECT_EQ(countIcons.count(), 0);
    EXPECT_EQ(coveredDoomed.count(), 1) << "setting the value it already has is no change";
}

TEST(BlockTest, PropertiesCarryTheQuestionMarkAsNull)
{
    Block cell(0, -1);
    cell.SetIsFlagged(Questioned, Key);
    EXPECT_TRUE(cell.property("IsFlagged").isNull());
    EXPECT_EQ(cell.property("Icon").toString(), Question);

    cell.SetIsFlagged(Flagged, Key);
    cell.SetIsDoomed(true, Key);
    EXPECT_EQ(cell.property("IsFlagged"), QVariant(true));
    EXPECT_EQ(cell.property("IsDoomed"), QVariant(true));
    EXPECT_EQ(cell.property("Icon").toString(), Flag);
    cell.SetIsFlipped(true, Key);
    EXPECT_EQ(cell.property("IsFlipped"), QVariant(true));
    EXPECT_EQ(cell.property("Icon").toString(), Exploded);
}

// The game keeps packed copies of its cells' states: nothing but the engine may change a cell, by
// a call or through the property system.
static_assert(!std::is_default_constructible_v<BlockWriteKey>);

TEST(BlockTest, PropertiesCannotBeWrittenFromOutside)
{
    Block cell(0, 1);
    QSignalSpy icons(&cell, &Block::IconChanged);

    // QObject::setProperty returns false for a declared property it cannot write, which is how the
    // test sees that no outside write got through.
    EXPECT_FALSE(cell.setProperty("IsFlagged", true));
    EXPECT_FALSE(cell.setProperty("IsFlipped", true));
    EXPECT_FALSE(cell.setProperty("IsDoomed", true));

    EXPECT_EQ(cell.IsFlagged(), NoMark);
    EXPECT_FALSE(cell.IsFlipped());
    EXPECT_FALSE(cell.IsDoomed());
    EXPECT_EQ(icons.count(), 0);
}

}
}
