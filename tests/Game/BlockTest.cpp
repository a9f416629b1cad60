#include "Block.h"
#include "BlockWriter.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

namespace Brisko {
namespace {

const QString Covered;
const QString Flag = QStringLiteral(u"\U0001F6A9");
const QString Question = QStringLiteral(u"\uFF1F");
const QString Exploded = QStringLiteral(u"\U0001F4A5");
const QString Mine = QStringLiteral(u"\U0001F4A3");
const QString WrongFlag = QStringLiteral(u"\u2716");

constexpr std::optional<bool> NoMark = false;
constexpr std::optional<bool> Flagged = true;
constexpr std::optional<bool> Questioned = std::nullopt;

const BlockWriteKey Key = Testing::BlockWriter::Key();

struct GlyphCase {
    const char* label;
    std::int8_t value;
    std::optional<bool> mark;
    bool flipped;
    QString notDoomed;
    QString doomed;
};

TEST(BlockTest, GlyphFollowsEveryStateOfTheCell)
{
    const GlyphCase cases[] = {
        { "flipped mine", -1, NoMark, true, Exploded, Exploded },
        { "flipped empty", 0, NoMark, true, QStringLiteral(u"\u3000"), QStringLiteral(u"\u3000") },
        { "flipped 1", 1, NoMark, true, QStringLiteral(u"\uFF11"), QStringLiteral(u"\uFF11") },
        { "flipped 3", 3, NoMark, true, QStringLiteral(u"\uFF13"), QStringLiteral(u"\uFF13") },
        { "flipped 8", 8, NoMark, true, QStringLiteral(u"\uFF18"), QStringLiteral(u"\uFF18") },
        { "flipped 2 under a question mark", 2, Questioned, true, QStringLiteral(u"\uFF12"), QStringLiteral(u"\uFF12") },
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
        cell.SetIsFlagged(c.mark, Key);
        cell.SetIsFlipped(c.flipped, Key);
        EXPECT_EQ(cell.Icon(), c.notDoomed);
        cell.SetIsDoomed(true, Key);
        EXPECT_EQ(cell.Icon(), c.doomed);
        EXPECT_EQ(cell.CalculateIcon(), cell.Icon());
    }
}

TEST(BlockTest, MarkCycleNotifiesEachNewGlyph)
{
    Block cell(0, 2);
    QSignalSpy icons(&cell, &Block::IconChanged);
    QSignalSpy marks(&cell, &Block::IsFlaggedChanged);
    QStringList seen;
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
