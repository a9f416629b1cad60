/*
 * Tests the About dialog: its version label, its fixed on-top window-modal frame, its icon, and a
 * link button that asks QDesktopServices to open the site. A UrlRecorder stands in for the browser
 * only in the test that registers it as the https handler, and TearDown removes that handler after
 * every test. Without a handler, the offscreen platform refuses the request and the window must
 * show a notice.
 */
#include "AboutWindow.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using Brisko::UIs::AboutWindow;

/// Stands in for the desktop's browser through Qt's URL-handler hook and keeps every request.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // URLs in the order the handler received them; each click on the link should add exactly one.
    QList<QUrl> requests;

public Q_SLOTS:
    // Must stay a slot named Record, because setUrlHandler is given the method by name as a
    // string.
    void Record(const QUrl& url) { requests.append(url); }
};

namespace {

class AboutWindowTest : public ::testing::Test {
protected:
    // Runs after every test, so no later test's click reaches a recorder that belongs to a
    // finished fixture.
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    // ASSERT_* cannot be used in a function that returns a value, so the exposure check only marks
    // the test as failed and the window is still returned.
    static std::unique_ptr<AboutWindow> Open()
    {
        auto window = std::make_unique<AboutWindow>(nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Finds the link by its visible text rather than an object name; it reports a failure and
    // returns null when no button matches.
    static QPushButton* Link(const AboutWindow& window)
    {
        for (auto* button : window.findChildren<QPushButton*>())
            if (button->text() == "Orvell Studio")
                return button;
        ADD_FAILURE() << "no link button";
        return nullptr;
    }

    // A fixture member, so it exists before any window opens and is still alive when TearDown
    // unregisters it.
    UrlRecorder recorder;
};

TEST_F(AboutWindowTest, ShowsTheBuildsVersionInPlaceOfThePlaceholder)
{
    const auto window = Open();

    const auto* version = window->findChild<QLabel*>(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "v2.2.0.307");
}

TEST_F(AboutWindowTest, IsAFixedDialogThatStaysOnTop)
{
    const auto window = Open();

    EXPECT_EQ(window->windowTitle(), "About");
    // Equal size, minimum and maximum sizes mean the player cannot resize the dialog.
    EXPECT_EQ(window->size(), QSize(360, 150));
    EXPECT_EQ(window->minimumSize(), QSize(360, 150));
    EXPECT_EQ(window->maximumSize(), QSize(360, 150));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
}

TEST_F(AboutWindowTest, ShowsTheSquareTransparentIcon96Wide)
{
    // Checks the bundled resource itself first: a 180-pixel square whose top-left corner is fully
    // transparent.
    const QImage icon(QStringLiteral(":/Assets/icon.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(180, 180));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);

    const auto window = Open();
    const QLabel* picture = nullptr;
    // Takes the last label that holds a pixmap; the text labels have none.
    for (const auto* label : window->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            picture = label;
    ASSERT_NE(picture, nullptr);
    // The 180-pixel image is shown scaled down to a 96-pixel square.
    EXPECT_EQ(picture->contentsRect().size(), QSize(96, 96));
}

// Only a click opens the site: the link is not the window's default button, which Return presses.
TEST_F(AboutWindowTest, EachClickOnTheLinkAsksTheDesktopToOpenTheSiteAndLeavesTheWindowOpen)
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Record");
    const auto window = Open();

    // Return is pressed before any click, and the recorder must still be empty afterwards.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(recorder.requests.isEmpty());
    QTest::mouseClick(Link(*window), Qt::LeftButton);
    QTest::mouseClick(Link(*window), Qt::LeftButton);

    ASSERT_EQ(recorder.requests.size(), 2);
    EXPECT_EQ(recorder.requests[0], QUrl("https://www.example.com/"));
    EXPECT_EQ(recorder.requests[1], QUrl("https://www.example.com/"));
    EXPECT_TRUE(window->isVisible());
    // When the handler accepts the request, no notice is created.
    EXPECT_EQ(window->findChild<QMessageBox*>(), nullptr);
}

// The offscreen platform has no browser, so the desktop refuses the request.
TEST_F(AboutWindowTest, PlayerIsToldWhenNoProgramOpensTheSite)
{
    const auto window = Open();

    QTest::mouseClick(Link(*window), Qt::LeftButton);

    // The notice is looked up as a child of the About window, so it belongs to that window.
    const auto* notice = window->findChild<QMessageBox*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains("https://www.example.com/"));
    EXPECT_TRUE(window->isVisible());
}

}

#include "AboutWindowTest.moc"
