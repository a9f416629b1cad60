#include "LogFailureNotice.h"
#include "Logger.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

using namespace Brisko;
using namespace Brisko::UIs;

namespace {

/// The texts of the warnings opened since the last call, which closes them.
QStringList TakeWarnings(QWidget& window)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
        if (!box->isVisible())
            continue;
        texts << box->text();
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

struct NoticeCase {
    const char* label;
    /// Each game in turn: the reason its log failed, or "+" for a log that opened.
    std::vector<const char*> games;
    /// For each game, whether the player was told.
    std::vector<bool> told;
};

// A lasting fault used to open the same warning before every new game.
TEST(LogFailureNotice, TellsEachReasonOnceUntilALogOpensAgain)
{
    const NoticeCase cases[] = {
        {"the same reason game after game", {"Disk full", "Disk full", "Disk full"}, {true, false, false}},
        {"another reason", {"Disk full", "Access denied", "Disk full"}, {true, true, false}},
        {"a log opened in between", {"Disk full", "+", "Disk full", "Disk full"}, {true, false, true, false}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget window;
        window.show();
        LogFailureNotice notice(window);
        for (std::size_t game = 0; game < c.games.size(); ++game) {
            const QString reason = QString::fromLatin1(c.games[game]);
            if (reason == u'+') {
                notice.Succeeded();
            } else {
                notice.Failed(LogError(QStringLiteral("Cannot write \"./save/Brisko_%1.bsave\": %2").arg(game).arg(reason), reason));
            }
            const QStringList warnings = TakeWarnings(window);
            ASSERT_EQ(warnings.size(), c.told[game] ? 1 : 0) << "game " << game;
            if (c.told[game]) {
                EXPECT_TRUE(warnings[0].contains(QStringLiteral("Brisko_%1.bsave\": %2").arg(game).arg(reason)))
                    << warnings[0].toStdString();
                EXPECT_TRUE(warnings[0].contains(QStringLiteral("\"Option > Log\" switches game logs off")))
                    << warnings[0].toStdString();
            }
        }
    }
}

}
