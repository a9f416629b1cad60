#include "ElapsedText.h"
#include "EndDigest.h"
#include "FileContent.h"
#include "GameFixture.h"
#include "Logger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

namespace Brisko::Testing {
namespace {

using namespace std::chrono_literals;

const std::vector<std::int8_t> Cells{-1, 1, 0, 1, 1, 0, 0, 0, 0};

QByteArray Utf8Line(Ticks elapsed, const QString& rest)
{
    return At(elapsed, rest).toUtf8();
}

// What a game does to its log after someone has put something else at the log's name.
struct Ending {
    const char* label;
    bool withMove;
    std::function<void(Logger&)> end;
    /// What the opened file gains, given its content before.
    std::function<QByteArray(const QByteArray&)> gained;
};

QByteArray Finished(const QByteArray& before, const QString& result)
{
    const QByteArray throughResult = before + Utf8Line(2s, QStringLiteral("RESULT\t") + result) + "\r\n";
    return throughResult.sliced(before.size()) + Utf8Line(2s, QStringLiteral("END\t"))
        + ExpectedEndValue(throughResult, ElapsedText(2s));
}

const Ending Endings[] = {
    {"won", true, [](Logger& log) { log.Close(2s, QStringLiteral("Win.")); },
     [](const QByteArray& before) { return Finished(before, QStringLiteral("Win.")); }},
    {"lost", true, [](Logger& log) { log.Close(2s, QStringLiteral("Doomed.")); },
     [](const QByteArray& before) { return Finished(before, QStringLiteral("Doomed.")); }},
    {"abandoned for a new game", true, [](Logger& log) { log.Terminate(2s, false); },
     [](const QByteArray&) { return Utf8Line(2s, QStringLiteral("ABORT\tCreate new game.")); }},
    {"abandoned as the window closes", true, [](Logger& log) { log.Terminate(2s, true); },
     [](const QByteArray&) { return Utf8Line(2s, QStringLiteral("ABORT\tWindow closed.")); }},
    // Deleted by its name, a log without moves would take with it what now has its name.
    {"abandoned before any move", false, [](Logger& log) { log.Terminate(2s, true); },
     [](const QByteArray&) { return QByteArray(); }},
};

// Something put at an open log's name: the log file itself has been moved away first, or not.
struct Replacement {
    const char* label;
    bool logMovedAway;
    bool link;
};

const Replacement Replacements[] = {
    {"a link to another file, the log moved away", true, true},
    {"a link to another file, the log's name removed", false, true},
    {"another file, the log moved away", true, false},
};

// A link put at a log's name once received the log's closing line, and deleting a log without moves
// deleted the link's file, or another file put there.
TEST(LogOpenedFile, WhatIsPutAtAnOpenLogsNameGetsNothingAndTheLogItsClosingText)
{
    const WorkingDirectory directory;
    int round = 0;
    for (const Replacement& replacement : Replacements) {
        for (const Ending& ending : Endings) {
            SCOPED_TRACE(std::string(replacement.label) + ", " + ending.label);
            const QString moved = QStringLiteral("moved%1.bsave").arg(round);
            const QString victim = QDir::current().absoluteFilePath(QStringLiteral("victim%1").arg(round++));
            Write(victim, "someone else's file");
            Logger log(3, Cells);
            if (ending.withMove)
                log.Log(1s, QStringLiteral("Flip"), QStringLiteral("(1, 1) 1"));
            const QByteArray before = Read(log.Path());

            if (replacement.logMovedAway)
                ASSERT_TRUE(QFile::rename(log.Path(), moved));
            else
                ASSERT_TRUE(QFile::remove(log.Path()));
            if (replacement.link)
                ASSERT_TRUE(QFile::link(victim, log.Path()));
            else
                Write(log.Path(), "another file");
            ending.end(log);

            EXPECT_EQ(Read(victim).toStdString(), "someone else's file");
            if (replacement.link) {
                EXPECT_EQ(QFileInfo(log.Path()).symLinkTarget().toStdString(), victim.toStdString());
            } else {
                EXPECT_EQ(Read(log.Path()).toStdString(), "another file");
            }
            if (replacement.logMovedAway) {
                EXPECT_EQ(Read(moved).toStdString(), (before + ending.gained(before)).toStdString());
            }
        }
    }
}

}
}
