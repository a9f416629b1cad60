#include "BlockBackgroundValueConverter.h"
#include "BlockForegroundValueConverter.h"

#include <QObject>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace Brisko::ValueConverters {
namespace {

struct Colours {
    const char16_t* glyph;
    QRgb background;
    QRgb foreground;
};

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
        {u"", Silver, Black},
        {u"🚩", Silver, Green},
        {u"？", Silver, Black},
        {u"　", White, Blue},
        {u"１", White, Blue},
        {u"２", White, Blue},
        {u"３", White, Blue},
        {u"４", White, Blue},
        {u"５", White, Blue},
        {u"６", White, Blue},
        {u"７", White, Blue},
        {u"８", White, Blue},
        {u"💥", Red, Yellow},
        {u"💣", White, Red},
        {u"✖", White, Black},
        {u"?", White, Blue},
        {u"1", White, Blue},
        {u"💥 ", White, Blue},
        {u" 🚩", White, Blue},
        {u" ", White, Blue},
    };
    const BlockBackgroundValueConverter background;
    const BlockForegroundValueConverter foreground;
    for (const auto& [glyph, back, fore] : cases) {
        const QVariant value = QString::fromUtf16(glyph);
        SCOPED_TRACE(value.toString().toStdString());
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
    EXPECT_EQ(&background.Convert(QString()), &BlockBackgroundValueConverter().Convert(QStringLiteral("🚩")));
    EXPECT_EQ(&background.Convert(QStringLiteral("💥")), &foreground.Convert(QStringLiteral("💣")));
    EXPECT_EQ(&foreground.Convert(QStringLiteral("１")), &foreground.Convert(QStringLiteral("８")));
}

TEST(ValueConvertersTest, RefuseValuesThatAreNoText)
{
    QObject cell;
    const QVariant values[] = {QVariant(), QVariant(5), QVariant(QByteArray("💥")), QVariant::fromValue(&cell)};
    const BlockBackgroundValueConverter background;
    const BlockForegroundValueConverter foreground;
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.typeName() ? value.typeName() : "absent");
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
