/*
 * Checks the two converters that colour a cell from its glyph text. Each known glyph maps to its
 * own background and foreground, and any other string falls back to white on blue. Equal colours
 * come back as the very same brush object, and any value that is not a string is refused with
 * invalid_argument.
 */
#include "BlockBackgroundValueConverter.h"
#include "BlockForegroundValueConverter.h"
#include "Glyphs.h"

#include <QObject>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Brisko::ValueConverters {
namespace {

struct Colours {
    QString glyph;
    QRgb background;
    QRgb foreground;
};

// Colours in 32-bit ARGB with full alpha, as QColor::rgba gives them, so each brush's colour
// compares to them exactly.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Silver = 0xFFC0C0C0;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Green = 0xFF008000;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Blue = 0xFF0000FF;

TEST(ValueConvertersTest, ColoursFollowTheWholeGlyph)
{
    const Colours cases[] = {
        {Glyphs::Covered.toString(), Silver, Black},
        {Glyphs::Flag.toString(), Silver, Green},
        {Glyphs::QuestionMark.toString(), Silver, Black},
        {Glyphs::Counts[0].toString(), White, Blue},
        {Glyphs::Counts[1].toString(), White, Blue},
        {Glyphs::Counts[2].toString(), White, Blue},
        {Glyphs::Counts[3].toString(), White, Blue},
        {Glyphs::Counts[4].toString(), White, Blue},
        {Glyphs::Counts[5].toString(), White, Blue},
        {Glyphs::Counts[6].toString(), White, Blue},
        {Glyphs::Counts[7].toString(), White, Blue},
        {Glyphs::Counts[8].toString(), White, Blue},
        {Glyphs::Exploded.toString(), Red, Yellow},
        {Glyphs::Mine.toString(), White, Red},
        {Glyphs::WrongFlag.toString(), White, Black},
        // Only the whole glyph counts: look-alikes and glyphs with a blank are other strings.
        {QStringLiteral("?"), White, Blue},
        {QStringLiteral("1"), White, Blue},
        {Glyphs::Exploded.toString() + u' ', White, Blue},
        {u' ' + Glyphs::Flag.toString(), White, Blue},
        {QStringLiteral(" "), White, Blue},
    };
    const BlockBackgroundValueConverter background;
    const BlockForegroundValueConverter foreground;
    for (const auto& [glyph, back, fore] : cases) {
        const QVariant value = glyph;
        SCOPED_TRACE(value.toString().toStdString());
        // Convert gives a reference, the same kind the shared-brush test compares by address.
        const QBrush& backBrush = background.Convert(value);
        const QBrush& foreBrush = foreground.Convert(value);
        EXPECT_EQ(backBrush.style(), Qt::SolidPattern);
        EXPECT_EQ(backBrush.color().rgba(), back);
        EXPECT_EQ(foreBrush.style(), Qt::SolidPattern);
        EXPECT_EQ(foreBrush.color().rgba(), fore);
    }
}

TEST(ValueConvertersTest, EachColourIsOneSharedBrush)
{
    const BlockBackgroundValueConverter background;
    const BlockForegroundValueConverter foreground;
    // An empty string gets the flag's brush, silver, even from another converter object, so the
    // brushes are shared beyond one instance.
    EXPECT_EQ(&background.Convert(QString()), &BlockBackgroundValueConverter().Convert(Glyphs::Flag.toString()));
    // The exploded background and the mine foreground are both red, and one brush serves both
    // converters.
    EXPECT_EQ(&background.Convert(Glyphs::Exploded.toString()), &foreground.Convert(Glyphs::Mine.toString()));
    EXPECT_EQ(&foreground.Convert(Glyphs::Counts[1].toString()), &foreground.Convert(Glyphs::Counts[8].toString()));
}

TEST(ValueConvertersTest, RefuseValuesThatAreNoText)
{
    QObject cell;
    // Null, an int, the glyph's UTF-8 bytes and an object pointer: none is a QString, not even the
    // bytes of a real glyph.
    const QVariant values[] = {QVariant(), QVariant(5), QVariant(Glyphs::Exploded.toUtf8()), QVariant::fromValue(&cell)};
    const BlockBackgroundValueConverter background;
    const BlockForegroundValueConverter foreground;
    for (const QVariant& value : values) {
        // A null variant has no type name, so the trace says absent instead.
        SCOPED_TRACE(value.typeName() ? value.typeName() : "absent");
        // Each value goes through both converters, each call in its own try, so one that throws
        // still lets the other be checked.
        for (const auto& convert : {std::function([&] { background.Convert(value); }),
                 std::function([&] { foreground.Convert(value); })}) {
            try {
                convert();
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Value source should be an Icon! (Parameter 'value')");
            }
        }
    }
}

}
}
