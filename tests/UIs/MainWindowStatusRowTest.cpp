#include "BoardView.h"
#include "MainWindowFixture.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace Brisko::UIs;
using namespace Brisko::UIs::Testing;

namespace {

TEST(MainWindowStatusRow, TheStatusRowShowsClockFaceAndMineCounter)
{
    Sandbox sandbox(Settings(1));
    Window window;
    QPushButton& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    EXPECT_EQ(face.text(), Smile);
    EXPECT_EQ(face.font().pixelSize(), 30);
    EXPECT_EQ(face.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.Board().focusPolicy(), Qt::NoFocus);

    QLayout& row = *face.parentWidget()->layout();
    std::vector<QLabel*> labels;
    for (const int item : {0, 1, 3, 4})
        labels.push_back(qobject_cast<QLabel*>(row.itemAt(item)->widget()));
    EXPECT_EQ(row.itemAt(2)->widget(), &face);
    const QStringList expected = {QStringLiteral(u"🕓"), QStringLiteral("0"), QStringLiteral("40"), QStringLiteral(u"💣")};
    for (std::size_t index = 0; index < labels.size(); ++index) {
        ASSERT_NE(labels[index], nullptr);
        EXPECT_EQ(labels[index]->text(), expected[int(index)]);
        EXPECT_EQ(labels[index]->font().pixelSize(), 24);
    }
    for (QLabel* number : {labels[1], labels[2]}) {
        EXPECT_EQ(number->width(), 60);
        EXPECT_TRUE(number->alignment().testFlag(Qt::AlignHCenter));
    }

    // More flags than mines: the counter goes below zero.
    for (int index = 0; index < 41; ++index)
        window.Click(index, R);
    EXPECT_EQ(labels[2]->text(), QStringLiteral("-1"));
}

/// Whether the label shows its whole text, within its margin.
bool ShowsWhole(const QLabel& label)
{
    const int room = label.contentsRect().width() - 2 * label.margin();
    return label.fontMetrics().horizontalAdvance(label.text()) <= room;
}

QWidget& StatusRow(Window& window)
{
    return *window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->parentWidget();
}

/// The clock (1) or the mine counter (3).
QLabel& StatusNumber(Window& window, int item)
{
    return *qobject_cast<QLabel*>(StatusRow(window).layout()->itemAt(item)->widget());
}

// A counter of 2000 mines showed "200C", and the clock lost digits from 10000 seconds on.
TEST(MainWindowStatusRow, StatusNumbersAreDrawnWhole)
{
    {
        Sandbox sandbox(Settings(3, 100, 100, 2000, false));
        Window window;
        EXPECT_EQ(StatusNumber(window, 3).text(), QStringLiteral("2000"));
        EXPECT_TRUE(ShowsWhole(StatusNumber(window, 3)));
    }
    // On the Easy board a row of long numbers is wider than the board: the window grows with it.
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    for (const int number : {5, 99999, -10000, 2147483647}) {
        SCOPED_TRACE(number);
        for (const int item : {1, 3}) {
            QLabel& label = StatusNumber(window, item);
            label.setNum(number);
            ASSERT_TRUE(WaitFor([&] { return ShowsWhole(label); })) << label.width();
            EXPECT_GE(label.width(), 60);
        }
        QWidget& row = StatusRow(window);
        const QRect rowContent = row.rect().marginsRemoved(row.layout()->contentsMargins());
        EXPECT_EQ(window.Get().width(), std::max(9 * 28, rowContent.width()) + 16);
    }
}

/// The label's font in the program's own typeface, whose digits differ in width (as those of many
/// a system font do not).
QFont InProgramTypeface(const QFont& font)
{
    static const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Inter-Regular.otf"));
    QFont inter = font;
    inter.setFamilies(QFontDatabase::applicationFontFamilies(id));
    return inter;
}

/// The numbers written with the given count of characters, a minus sign counting as one: each digit
/// repeated, the least positive one and the negative ones, where they fit a signed 32-bit integer.
std::vector<int> NumbersWritten(int length)
{
    QStringList texts = {QStringLiteral("1") + QString(length - 1, u'0'), QStringLiteral("-1") + QString(length - 2, u'0')};
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        texts << QString(length, QChar(digit)) << QStringLiteral("-") + QString(length - 1, QChar(digit));
    std::vector<int> numbers;
    for (const QString& text : texts) {
        bool fits = false;
        const int number = text.toInt(&fits);
        if (fits && text.size() == length && QString::number(number) == text)
            numbers.push_back(number);
    }
    return numbers;
}

// With the digits' own widths, the window went 244, 245, 244 px wide as flags were placed on a
// 5 x 400 board with 1111 mines, and a clock or a counter jittered the same way at every change.
TEST(MainWindowStatusRow, AStatusNumbersWidthChangesOnlyWithItsCountOfDigits)
{
    Sandbox sandbox(Settings(3, 5, 5, 3, false));
    Window window;
    for (const int item : {1, 3}) {
        QLabel& label = StatusNumber(window, item);
        label.setFont(InProgramTypeface(label.font()));
        const QFontMetrics metrics = label.fontMetrics();
        ASSERT_NE(metrics.horizontalAdvance(u'1'), metrics.horizontalAdvance(u'0')) << "digits of one width show no jitter";
        int shorter = 0;
        for (int length = 1; length <= 10; ++length) {
            SCOPED_TRACE(length);
            std::set<int> labelWidths;
            std::set<int> windowWidths;
            for (const int number : NumbersWritten(length)) {
                label.setNum(number);
                ASSERT_TRUE(WaitFor([&] { return label.width() == label.sizeHint().width(); })) << number;
                EXPECT_TRUE(ShowsWhole(label)) << number;
                labelWidths.insert(label.width());
                windowWidths.insert(window.Get().width());
            }
            ASSERT_EQ(labelWidths.size(), 1u) << *labelWidths.begin() << " to " << *labelWidths.rbegin();
            EXPECT_EQ(windowWidths.size(), 1u) << *windowWidths.begin() << " to " << *windowWidths.rbegin();
            const int width = *labelWidths.begin();
            EXPECT_GE(width, 60);
            // A digit more widens the number, once it is wider than the least width.
            if (shorter > 60)
                EXPECT_GT(width, shorter);
            else
                EXPECT_GE(width, shorter);
            shorter = width;
        }
    }
}

TEST(MainWindowStatusRow, PlacingFlagsLeavesTheWindowsWidthAlone)
{
    Sandbox sandbox(Settings(3, 5, 400, 1111, false));
    Window window;
    QLabel& counter = StatusNumber(window, 3);
    counter.setFont(InProgramTypeface(counter.font()));
    const auto laidOut = [&] { return counter.width() == counter.sizeHint().width(); };
    ASSERT_TRUE(WaitFor(laidOut));
    const int width = window.Get().width();
    for (int index = 0; index < 12; ++index) {
        window.Click(index, R);
        ASSERT_TRUE(WaitFor(laidOut));
        EXPECT_EQ(window.Get().width(), width) << counter.text().toStdString();
    }
    EXPECT_EQ(counter.text(), QStringLiteral("1099"));
}

TEST(MainWindowStatusRow, TheFaceButtonTakesItsGlyphsWidthSoTheEasyBoardSetsTheWindowsWidth)
{
    Sandbox sandbox(Settings(0));
    Window window;
    QPushButton& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    QStyle& style = *face.style();
    const int padding = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &face)
                        + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &face);
    EXPECT_EQ(face.width(), face.fontMetrics().horizontalAdvance(Smile) + padding);

    // The status row is narrower than the 9 x 9 board, so the board alone sets the width.
    const QWidget& row = *face.parentWidget();
    EXPECT_LE(row.width(), window.Board().width());
    EXPECT_EQ(window.Get().width(), 9 * 28 + 16);
}

/// Whether the widget shows a strongly coloured pixel: a colour emoji has them, a black-and-white
/// glyph on a grey button has none.
bool HasColour(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).hsvSaturation() > 128)
                return true;
    return false;
}

TEST(MainWindowStatusRow, FacesAndStatusEmojiAreDrawnInColour)
{
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    QPushButton& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    QLayout& row = *face.parentWidget()->layout();
    // The bomb's spark is the label's one strong colour (the clock face is pale).
    EXPECT_TRUE(HasColour(*row.itemAt(4)->widget()));
    for (const QString& glyph : {Smile, Tense, Cool, Dizzy}) {
        face.setText(glyph);
        EXPECT_TRUE(HasColour(face)) << glyph.toStdString();
    }
}

}
