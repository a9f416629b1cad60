#pragma once

#include "MineSweeper.h"
#include "Stopwatch.h"
#include "Ticks.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

namespace Brisko::Testing {

/// A board drawn as rows of '*' (mine) and '.' (safe), rows separated by '\n'.
struct BoardPicture {
    explicit BoardPicture(std::string_view picture);

    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<Position> mines;
};

/// Random draws that lay exactly the mines of a picture, in the engine's order (x, then y).
class ScriptedRandom {
public:
    MineSweeper::RandomSource Source() const;
    void Lay(const BoardPicture& board);

private:
    std::shared_ptr<std::deque<std::uint32_t>> _draws = std::make_shared<std::deque<std::uint32_t>>();
};

/// A clock that only moves when told to.
class TestClock {
public:
    Stopwatch::Clock Source() const;
    void Advance(Ticks span);

private:
    std::shared_ptr<std::chrono::steady_clock::time_point> _now = std::make_shared<std::chrono::steady_clock::time_point>();
};

/// A fresh temporary directory made current for the test's lifetime, so logs land in its ./save.
class WorkingDirectory {
public:
    WorkingDirectory();
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    QString Path() const;
    /// The log files in ./save, oldest name first.
    QStringList LogFiles() const;

private:
    QString _previous;
    QTemporaryDir _directory;
};

/// The lines of a log file after its VER and INIT lines, split at CR LF (an unfinished log's last
/// line end adds no empty line). The START message (a date and time) and the END digest are cut
/// after the tag, so that lines compare exactly.
QStringList EventLines(const QString& path);

/// A log line as EventLines gives it: the elapsed text in brackets, then the rest.
QString At(Ticks elapsed, const QString& rest);

/// A game on a fake clock, with boards laid from pictures and logs written to a temporary directory.
struct GameFixture {
    GameFixture();

    /// Makes the board of the picture, with or without a log.
    void NewBoard(std::string_view picture, bool log = true);
    Block& Cell(std::uint32_t x, std::uint32_t y) const;
    /// The event lines of the only log file.
    QStringList Lines() const;
    /// Every glyph of the board, row by row, for one-look comparisons.
    QStringList Icons() const;

    WorkingDirectory directory;
    ScriptedRandom random;
    TestClock clock;
    MineSweeper game;
};

}
