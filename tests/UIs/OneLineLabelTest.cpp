/*
 * Checks that OneLineLabel reports the same size hints as a plain QLabel given the same settings.
 * It does this first over a table of texts, pixel sizes, margins and alignments, and then as text,
 * font and margin change one after another. Both widgets are always set up through the same QLabel
 * calls, so any difference in the hints comes from OneLineLabel alone.
 */
#include "OneLineLabel.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace Brisko::UIs;

TEST(OneLineLabel, TakesTheSizeAQLabelTakesForTheSameLine)
{
    struct {
        QString Text;
        int PixelSize;
        int Margin;
        Qt::Alignment Alignment;
    } const cases[] = {
        {QStringLiteral(u"🕓"), 24, 4, Qt::AlignLeft | Qt::AlignVCenter},
        {QStringLiteral(u"💣"), 24, 0, Qt::AlignCenter},
        {QStringLiteral("Width"), 14, 4, Qt::AlignLeft},
        {QStringLiteral("-12"), 24, 2, Qt::AlignRight | Qt::AlignBottom},
        {QString(), 24, 4, Qt::AlignLeft},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text.toStdString() + " " + std::to_string(test.PixelSize));
        QLabel plain(test.Text);
        OneLineLabel label(test.Text);
        // OneLineLabel is set up through a QLabel pointer, like the plain label, so both receive
        // exactly the same calls.
        for (QLabel* each : {&plain, static_cast<QLabel*>(&label)}) {
            QFont font = each->font();
            font.setPixelSize(test.PixelSize);
            each->setFont(font);
            each->setMargin(test.Margin);
            each->setAlignment(test.Alignment);
        }
        EXPECT_EQ(label.sizeHint(), plain.sizeHint());
        EXPECT_EQ(label.minimumSizeHint(), plain.minimumSizeHint());
    }
}

TEST(OneLineLabel, FollowsChangesOfItsTextFontAndMargin)
{
    OneLineLabel label(QStringLiteral("1"));
    QLabel plain(QStringLiteral("1"));
    // Comparing both before and after each step catches a hint cached from the earlier text, font
    // or margin.
    const auto change = [&](const std::function<void(QLabel&)>& step) {
        EXPECT_EQ(label.sizeHint(), plain.sizeHint());
        step(label);
        step(plain);
        EXPECT_EQ(label.sizeHint(), plain.sizeHint());
    };
    change([](QLabel& each) { each.setText(QStringLiteral("1000")); });
    change([](QLabel& each) {
        QFont font = each.font();
        font.setPixelSize(40);
        each.setFont(font);
    });
    change([](QLabel& each) { each.setMargin(7); });
}
