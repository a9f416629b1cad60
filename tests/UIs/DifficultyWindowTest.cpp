/*
 * Tests the difficulty dialog, which writes straight into the Config it is given. Its radio
 * buttons store Difficulty. Each of its three NumberBoxes stores every keystroke that leaves a
 * whole number within that box's limits. When focus leaves a box, its text is reset to the stored
 * value. The fixture opens the window on its own config and finds boxes by object name. It enters
 * a box by focusing it and selecting all, and leaves by moving focus away. Each test then reads
 * back the config.
 */
#include "Config.h"
#include "DifficultyWindow.h"
#include "NumberBox.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using Brisko::DifficultyMode;
using Brisko::Configs::Config;
using Brisko::UIs::DifficultyWindow;
using Brisko::UIs::NumberBox;

namespace {

class DifficultyWindowTest : public ::testing::Test {
protected:
    // Group separators are part of what the boxes show, so the locale is fixed.
    static void SetUpTestSuite() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Waits for the window to become active, not only exposed, so that focus and key clicks reach
    // its boxes.
    std::unique_ptr<DifficultyWindow> Open()
    {
        auto window = std::make_unique<DifficultyWindow>(config, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    static NumberBox* Box(const DifficultyWindow& window, const char* name)
    {
        auto* box = window.findChild<NumberBox*>(QString::fromLatin1(name));
        EXPECT_NE(box, nullptr) << name;
        return box;
    }

    // Searches only inside the child named difficulty, so radio buttons elsewhere in the window
    // cannot match.
    static QRadioButton* Button(const DifficultyWindow& window, const QString& text)
    {
        for (auto* button : window.findChild<QWidget*>(QStringLiteral("difficulty"))->findChildren<QRadioButton*>())
            if (button->text() == text)
                return button;
        ADD_FAILURE() << "no radio button " << text.toStdString();
        return nullptr;
    }

    // Joins the texts of every checked button. No checked button gives an empty string, and two
    // checked buttons give a joined text that matches no single name.
    static QString CheckedButton(const DifficultyWindow& window)
    {
        QString checked;
        for (auto* button : window.findChild<QWidget*>(QStringLiteral("difficulty"))->findChildren<QRadioButton*>())
            if (button->isChecked())
                checked += button->text();
        return checked;
    }

    /// Puts the focus in the box and selects its text, as a player would before typing over it.
    static void Enter(NumberBox* box)
    {
        box->setFocus();
        box->selectAll();
    }

    // Focusing height and then width takes focus away from whichever box was entered, even width
    // itself, so every box gets its focus-out handling. Focus ends on width.
    static void Leave(const DifficultyWindow& window)
    {
        Box(window, "height")->setFocus();
        Box(window, "width")->setFocus();
    }

    static QString Shown(NumberBox* box) { return box->text(); }

    // Shared with every window the fixture opens; tests change it before Open and inspect it
    // afterwards.
    Config config;
};

TEST_F(DifficultyWindowTest, IsAFixedDialogWithoutButtons)
{
    const auto window = Open();

    EXPECT_EQ(window->windowTitle(), "Difficulty Setting");
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    // Equal minimum and maximum sizes make the dialog fixed.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->sizeHint());
    EXPECT_TRUE(window->findChildren<QPushButton*>().isEmpty());
}

TEST_F(DifficultyWindowTest, OpensWithStoredDifficultyCheckedAndCustomValuesShown)
{
    const struct {
        int stored;
        QString checked;
    } cases[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}, {3, "Custom"}, {4, ""}, {7, ""}, {-1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        config.Difficulty = static_cast<DifficultyMode>(c.stored);
        config.Width = 20;
        config.Height = 12;
        config.Count = 1500;

        const auto window = Open();

        EXPECT_EQ(CheckedButton(*window), c.checked);
        EXPECT_EQ(static_cast<int>(config.Difficulty), c.stored);
        EXPECT_EQ(Shown(Box(*window, "width")), "20");
        EXPECT_EQ(Shown(Box(*window, "height")), "12");
        EXPECT_EQ(Shown(Box(*window, "mine")), "1,500");
    }
}

TEST_F(DifficultyWindowTest, CheckingAButtonStoresItsDifficulty)
{
    // Starts from an invalid value so the first click must store something. The repeated Easy
    // click checks that a second click keeps Easy.
    config.Difficulty = static_cast<DifficultyMode>(7);
    const auto window = Open();

    const struct {
        QString button;
        DifficultyMode stored;
    } clicks[] = {{"Custom", DifficultyMode::Custom},
                  {"Hard", DifficultyMode::Hard},
                  {"Normal", DifficultyMode::Normal},
                  {"Easy", DifficultyMode::Easy},
                  {"Easy", DifficultyMode::Easy}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.button.toStdString());
        QTest::mouseClick(Button(*window, click.button), Qt::LeftButton);

        EXPECT_EQ(config.Difficulty, click.stored);
        EXPECT_EQ(CheckedButton(*window), click.button);
    }
}

TEST_F(DifficultyWindowTest, EachKeystrokeThatLeavesANumberWithinLimitsStoresIt)
{
    config.Width = 10;
    const auto window = Open();
    NumberBox* width = Box(*window, "width");
    Enter(width);

    // Trace: 1 is refused, 15 is stored, and 150 is refused but stays in the text until focus
    // leaves. The text then reads 15.
    QTest::keyClick(width, Qt::Key_1);
    EXPECT_EQ(config.Width, 10u) << "1 is below the minimum";
    QTest::keyClick(width, Qt::Key_5);
    EXPECT_EQ(config.Width, 15u);
    QTest::keyClick(width, Qt::Key_0);
    EXPECT_EQ(config.Width, 15u) << "150 is above the maximum";
    EXPECT_EQ(Shown(width), "150");

    Leave(*window);
    EXPECT_EQ(Shown(width), "15");
    EXPECT_EQ(config.Width, 15u);
}

// Each keystroke counts on its own, so a longer text that is refused leaves its last good prefix.
TEST_F(DifficultyWindowTest, TypedTextIsTakenOnlyAsAWholeNumberWithinLimits)
{
    // Traces: 101 stores 10 from its prefix and then refuses 101. 9802 stores 9, 98 and 980, then
    // refuses the last digit. In 1,000 the comma ends the whole number after 1. Spaces around a
    // number and a leading plus are accepted.
    const struct {
        const char* box;
        QString typed;
        std::uint32_t stored;
        QString shownAfterLeaving;
    } cases[] = {
        {"width", "abc", 10, "10"},     {"width", "2", 10, "10"},       {"width", "-5", 10, "10"},
        {"width", " 42 ", 42, "42"},    {"width", "+7", 7, "7"},        {"height", "100", 100, "100"},
        {"height", "101", 10, "10"},    {"mine", "9801", 9801, "9,801"}, {"mine", "9802", 980, "980"},
        {"mine", "1,000", 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <- '" + c.typed.toStdString() + "'");
        // A fresh Config for every case, so the other boxes can be checked against the defaults of
        // 10, 10 and 25.
        config = Config();
        const auto window = Open();
        NumberBox* box = Box(*window, c.box);
        Enter(box);

        QTest::keyClicks(box, c.typed);
        // While focused, the box shows exactly what was typed, even when the text was refused.
        EXPECT_EQ(Shown(box), c.typed);
        Leave(*window);

        EXPECT_EQ(Shown(box), c.shownAfterLeaving);
        EXPECT_EQ(config.Width, std::string(c.box) == "width" ? c.stored : 10u);
        EXPECT_EQ(config.Height, std::string(c.box) == "height" ? c.stored : 10u);
        EXPECT_EQ(config.Count, std::string(c.box) == "mine" ? c.stored : 25u);
    }
}

// Backspace over the selected text empties the box. Nothing is stored, and leaving does not
// restore the old value.
TEST_F(DifficultyWindowTest, EmptiedBoxStoresNothingAndStaysEmpty)
{
    config.Count = 40;
    const auto window = Open();
    NumberBox* mine = Box(*window, "mine");
    Enter(mine);

    QTest::keyClick(mine, Qt::Key_Backspace);
    Leave(*window);

    EXPECT_EQ(Shown(mine), "");
    EXPECT_EQ(config.Count, 40u);
}

TEST_F(DifficultyWindowTest, StoredValuesOutsideTheLimitsAreShownUnchangedUntilThePlayerEntersOne)
{
    config.Width = 150;
    config.Height = 1;
    config.Count = 4294967295u;
    const auto window = Open();
    NumberBox* width = Box(*window, "width");

    // Entering and leaving without typing must not clamp values that were stored outside the
    // limits.
    Enter(width);
    Leave(*window);

    EXPECT_EQ(Shown(width), "150");
    EXPECT_EQ(Shown(Box(*window, "height")), "1");
    EXPECT_EQ(Shown(Box(*window, "mine")), "4,294,967,295");
    // Shown whole, not scrolled to its last digits (the text keeps 2 pixels from either side).
    const auto* mineText = Box(*window, "mine")->findChild<QLineEdit*>();
    // The extra 4 pixels allow for the 2-pixel margin on each side of the text.
    EXPECT_GE(mineText->width(), mineText->fontMetrics().horizontalAdvance(mineText->text()) + 4);
    EXPECT_EQ(config.Width, 150u);
    EXPECT_EQ(config.Height, 1u);
    EXPECT_EQ(config.Count, 4294967295u);

    Enter(width);
    // The selection made by Enter is typed over. 3 is stored first, then 30.
    QTest::keyClicks(width, "30");
    EXPECT_EQ(config.Width, 30u);
}

// Up and Down step by one and stay within 3 to 100. A value already outside the limits jumps to
// the nearest limit: 150 goes down to 100, and 1 goes up to 3.
TEST_F(DifficultyWindowTest, SpinnerStepsStoreAndNeverLeaveTheLimits)
{
    const struct {
        std::uint32_t stored;
        Qt::Key key;
        std::uint32_t after;
    } cases[] = {
        {10, Qt::Key_Up, 11}, {10, Qt::Key_Down, 9},  {100, Qt::Key_Up, 100},
        {3, Qt::Key_Down, 3}, {150, Qt::Key_Down, 100}, {1, Qt::Key_Up, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.key == Qt::Key_Up ? " up" : " down"));
        config.Width = c.stored;
        const auto window = Open();
        NumberBox* width = Box(*window, "width");
        // Only focuses the box without selecting, because arrow keys step the value rather than
        // type.
        width->setFocus();

        QTest::keyClick(width, c.key);

        EXPECT_EQ(config.Width, c.after);
        EXPECT_EQ(Shown(width), QString::number(c.after));
    }
}

}
