/*
 * Pictures become board sizes and mine positions, ScriptedRandom feeds those positions to the
 * engine as its random draws, and TestClock holds a time the test moves by hand. WorkingDirectory
 * makes a temporary directory current so that logs land there. Each Source() returns a callable
 * that shares its fake's state through a shared_ptr, so a later Lay or Advance reaches a game
 * built earlier.
 */
#include "GameFixture.h"

#include "ElapsedText.h"

#include <QFile>
#include <gtest/gtest.h>

namespace Brisko::Testing {

// Width is the length of the last row, and a row without a final newline still counts, so
// "*..\n..." gives 3 x 2 with one mine at (0, 0).
BoardPicture::BoardPicture(std::string_view picture)
{
    std::uint32_t x = 0;
    for (const char place : picture) {
        if (place == '\n') {
            width = x;
            x = 0;
            ++height;
            continue;
        }
        if (place == '*')
            mines.push_back({ x, height });
        ++x;
    }
    if (x > 0) {
        width = x;
        ++height;
    }
}

MineSweeper::RandomSource ScriptedRandom::Source() const
{
    // An empty queue means the engine drew more than the picture laid, so the lambda records a
    // failure and returns 0 to keep going.
    return [draws = _draws](std::uint32_t bound) -> std::uint32_t {
        if (draws->empty()) {
            ADD_FAILURE() << "the board asked for more random draws than the picture lays";
            return 0;
        }
        const std::uint32_t draw = draws->front();
        draws->pop_front();
        EXPECT_LT(draw, bound);
        return draw;
    };
}

void ScriptedRandom::Lay(const BoardPicture& board)
{
    _draws->clear();
    for (const Position mine : board.mines) {
        _draws->push_back(mine.x);
        _draws->push_back(mine.y);
    }
}

Stopwatch::Clock TestClock::Source() const
{
    return [now = _now] { return *now; };
}

void TestClock::Advance(Ticks span)
{
    *_now += span;
}

WorkingDirectory::WorkingDirectory()
    : _previous(QDir::currentPath())
{
    QDir::setCurrent(_directory.path());
}

WorkingDirectory::~WorkingDirectory()
{
    // The destructor body runs before the QTemporaryDir member is destroyed, so the old directory
    // is current again before the temporary one is removed.
    QDir::setCurrent(_previous);
}

QString WorkingDirectory::Path() const
{
    return _directory.path();
}

QStringList WorkingDirectory::LogFiles() const
{
    const QDir save(_directory.filePath(QStringLiteral("save")));
    QStringList files;
    for (const QString& name : save.entryList({ QStringLiteral("*.bsave") }, QDir::Files, QDir::Name))
        files.append(save.filePath(name));
    return files;
}

QStringList EventLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_GE(lines.size(), 2) << "a log starts with its VER and INIT lines";
    // Removes the VER and INIT lines, or as many lines as there are if fewer.
    lines.remove(0, std::min<qsizetype>(2, lines.size()));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // These lines carry a timestamp or a digest after the first tab, and cutting there leaves
        // lines that match At(...) exactly.
        if (line.contains(QStringLiteral("] START\t")) || line.contains(QStringLiteral("] END\t")))
            line.truncate(line.indexOf(u'\t'));
    }
    return lines;
}

QString At(Ticks elapsed, const QString& rest)
{
    return QLatin1Char('[') + ElapsedText(elapsed) + QStringLiteral("] ") + rest;
}

// Members are built in declaration order, so random and clock exist before game takes their
// sources, and the temporary directory is current before any log is opened.
GameFixture::GameFixture()
    : game(random.Source(), clock.Source())
{
}

void GameFixture::NewBoard(std::string_view picture, bool log)
{
    const BoardPicture board(picture);
    random.Lay(board);
    game.CreateMap(board.width, board.height, std::uint32_t(board.mines.size()), log);
    ASSERT_EQ(game.MineCount(), board.mines.size()) << "the picture holds more mines than the cap allows";
}

Block& GameFixture::Cell(std::uint32_t x, std::uint32_t y) const
{
    return game.GetBlock(std::int32_t(x), std::int32_t(y));
}

QStringList GameFixture::Lines() const
{
    const QStringList files = directory.LogFiles();
    if (files.size() != 1) {
        ADD_FAILURE() << "expected one log file, found " << files.size();
        return {};
    }
    return EventLines(files.front());
}

QStringList GameFixture::Icons() const
{
    QStringList rows;
    for (std::uint32_t y = 0; y < game.Height(); ++y) {
        QString row;
        for (std::uint32_t x = 0; x < game.Width(); ++x)
            row += Cell(x, y).Icon().isEmpty() ? QStringLiteral("_") : Cell(x, y).Icon();
        rows.append(row);
    }
    return rows;
}

}
