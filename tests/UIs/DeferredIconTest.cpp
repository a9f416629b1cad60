/*
 * Tests two style helpers. DeferredIcon must run its factory only when the icon is first queried,
 * and only once. FusionStyle must draw the two toolbar extension arrows exactly as Qt's Fusion
 * style does, and pass other standard icons through.
 */
#include "DeferredIcon.h"
#include "FusionStyle.h"

#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

using namespace Brisko::UIs;

TEST(DeferredIcon, IsMadeAtItsFirstUseOnlyAndOnce)
{
    int made = 0;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // The factory counts its own calls, so the test can tell when and how often the icon is built.
    const QIcon icon = DeferredIcon([&] {
        ++made;
        return QIcon(red);
    });
    // Wrapping the factory in an icon must not call it yet.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_FALSE(icon.isNull());
    // Three different queries have been made, yet the factory ran only once.
    EXPECT_EQ(made, 1);
}

TEST(FusionStyle, DrawsTheMenuBarExtensionArrowsAsFusionDoes)
{
    FusionStyle style;
    // QStyleFactory::create returns a style the caller owns, so the unique_ptr deletes it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(int(icon));
        const QImage expected = fusion->standardIcon(icon).pixmap(16).toImage();
        EXPECT_FALSE(expected.isNull());
        EXPECT_EQ(style.standardIcon(icon).pixmap(16).toImage(), expected);
    }
    // Other icons come from Fusion directly.
    EXPECT_EQ(style.standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage(),
              fusion->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).toImage());
}
