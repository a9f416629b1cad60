/*
 * Runs one game on a board: CreateMap builds the mine grid, the cell blocks and the flag,
 * uncovered and mine-index arrays, then replaces the game log, while Flip, SwitchFlag and Sweep
 * are the player's moves. Each move first checks that the cell belongs to this board, does its
 * work through FlipCell or SweepCell and ends in FinishMove, which writes any pending result line
 * and then rethrows the first log failure. _hiddenSafeCount decides the win, and EndGame lets only
 * the first end of a game count. A timer polls the stopwatch to publish whole elapsed seconds, and
 * Dispose abandons the log.
 */
#include "MineSweeper.h"

#include "CultureDateTime.h"
#include "Flood.h"
#include "Logger.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Brisko {

namespace {

// IsFlagged is optional and only true counts, so a question mark is no flag here.
bool IsFlaggedNeighbor(const Block& cell)
{
    return cell.IsFlagged() == true;
}

bool IsSweepTarget(const Block& cell)
{
    // Covered and not flagged: a question-marked cell can still be flipped or swept.
    return !cell.IsFlipped() && !IsFlaggedNeighbor(cell);
}

bool IsUnflaggedMine(const Block& cell)
{
    return IsMineValue(cell.Value) && !IsFlaggedNeighbor(cell);
}

// Each block is handed its own byte of flags; moving the vector into _flags later keeps the same
// storage, so that byte stays in place.
std::vector<std::unique_ptr<Block>> MakeBlocks(const MineGrid& grid, std::vector<std::uint8_t>& flags, BlockWriteKey key)
{
    std::vector<std::unique_ptr<Block>> blocks;
    blocks.reserve(grid.size());
    for (std::size_t index = 0; index < grid.size(); ++index) {
        blocks.push_back(std::make_unique<Block>(std::int32_t(index), grid[index]));
        blocks.back()->KeepFlagIn(flags[index], key);
    }
    return blocks;
}

MineSweeper::RandomSource SharedRandom()
{
    return [](std::uint32_t bound) { return QRandomGenerator::global()->bounded(bound); };
}

}

MineSweeper::MineSweeper(QObject* parent)
    : MineSweeper(SharedRandom(), {}, parent)
{
}

MineSweeper::MineSweeper(RandomSource random, Stopwatch::Clock clock, QObject* parent)
    : QObject(parent)
    , _random(std::move(random))
    , _stopwatch(std::move(clock))
{
    _timer.setTimerType(Qt::PreciseTimer);
    // A quarter second, so the seconds display runs at most that late.
    _timer.setInterval(250);
    connect(&_timer, &QTimer::timeout, this, &MineSweeper::OnTimerTick);
    _timer.start();
}

MineSweeper::~MineSweeper() = default;

const std::vector<std::unique_ptr<Block>>& MineSweeper::Blocks() const
{
    return _blocks;
}

std::uint32_t MineSweeper::Width() const
{
    return _width;
}

std::uint32_t MineSweeper::Height() const
{
    return _height;
}

std::uint32_t MineSweeper::MineCount() const
{
    return _mineCount;
}

bool MineSweeper::IsActive() const
{
    return _isActive;
}

std::int32_t MineSweeper::CurrentMineCount() const
{
    return _currentMineCount;
}

MineSweeperState MineSweeper::State() const
{
    return _state;
}

std::int32_t MineSweeper::ElapsedSeconds() const
{
    return _elapsedSeconds;
}

bool MineSweeper::CreateMap(std::uint32_t width, std::uint32_t height, std::uint32_t count, bool log)
{
    width = std::max(width, MinSide);
    height = std::max(height, MinSide);
    const std::uint64_t cellCount = BoardCells(width, height);
    // Checked before anything is allocated for the board.
    if (cellCount > MaxCells)
        throw std::invalid_argument("A board of " + std::to_string(width) + " x " + std::to_string(height)
            + " cells is larger than the " + std::to_string(MaxCells) + " cells a game can hold.");
    // Fits in 32 bits: the board holds at most MaxCells cells.
    count = count == 0 ? 1 : std::min(count, (width - 1) * (height - 1));

    // Everything that allocates comes first: a board that does not fit in memory changes nothing.
    MineGrid grid = AllocateMines(width, height, count, _random);
    CalculateBlocks(grid, width, height);
    std::vector<std::uint8_t> flags(cellCount, 0);
    std::vector<std::unique_ptr<Block>> blocks = MakeBlocks(grid, flags, BlockWriteKey());
    std::vector<bool> uncovered(cellCount, false);
    std::vector<std::int32_t> mines = MineIndices(grid);

    // Only moves and plain stores from here on, so the old board is replaced as a whole.
    _width = width;
    _height = height;
    _mineCount = count;
    SetCurrentMineCount(std::int32_t(count));
    _blocks = std::move(blocks);
    _flags = std::move(flags);
    // A 9 x 9 board with 10 mines leaves 71 safe cells to uncover.
    _hiddenSafeCount = std::int64_t(cellCount) - count;
    _uncovered = std::move(uncovered);
    _mines = std::move(mines);
    _values = std::move(grid);

    // The board stays playable without a log; the caller still hears of a log failure.
    const std::exception_ptr logError = ReplaceLog(width, _values, log);
    // Reset only after ReplaceLog, so the old log's ABORT line still carries the old game's
    // elapsed time.
    _stopwatch.Reset();
    SetState(MineSweeperState::Ready);
    _isActive = true;
    if (logError)
        std::rethrow_exception(logError);
    return true;
}

std::exception_ptr MineSweeper::ReplaceLog(std::uint32_t width, const MineGrid& cells, bool log)
{
    std::exception_ptr error;
    // Runs each step even when an earlier one threw, keeping only the first exception.
    const auto attempt = [&error](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    };
    _logFailed = false;
    // The old log leaves _logger before it is terminated, so it is destroyed at the end of this
    // scope whether or not Terminate throws, and a Logger that fails to construct leaves _logger
    // empty.
    if (std::unique_ptr<Logger> previous = std::move(_logger))
        attempt([&] { previous->Terminate(_stopwatch.Elapsed(), false); });
    if (log)
        attempt([&] { _logger = std::make_unique<Logger>(width, cells); });
    return error;
}

std::vector<Block*> MineSweeper::GetNeighbors(std::int32_t index) const
{
    if (index < 0 || std::size_t(index) >= _blocks.size())
        throw std::out_of_range("No cell " + std::to_string(index) + " on this board.");
    const auto place = std::uint32_t(index);
    std::vector<Block*> neighbors;
    // Index 13 on a width of 5 is x 3, y 2.
    for (const Position neighbor : NeighborPositions(_width, _height, place % _width, place / _width))
        neighbors.push_back(&GetBlock(std::int32_t(neighbor.x), std::int32_t(neighbor.y)));
    return neighbors;
}

Block& MineSweeper::GetBlock(std::int32_t x, std::int32_t y) const
{
    // 64-bit so that y times width cannot overflow; only the flat index is checked against the
    // board.
    const std::int64_t index = std::int64_t(y) * _width + x;
    if (index < 0 || index >= std::int64_t(_blocks.size()))
        throw std::out_of_range("No cell at " + std::to_string(x) + ", " + std::to_string(y) + " on this board.");
    return *_blocks[std::size_t(index)];
}

bool MineSweeper::IsOwnCell(const Block& cell) const
{
    // Compares addresses, not just the index, so a block of another MineSweeper is refused.
    return cell.Index >= 0 && std::size_t(cell.Index) < _blocks.size() && _blocks[std::size_t(cell.Index)].get() == &cell;
}

bool MineSweeper::Flip(Block& cell, std::int32_t depth)
{
    if (!IsOwnCell(cell))
        return false;
    return FinishMove(FlipCell(cell, depth));
}

bool MineSweeper::SwitchFlag(Block& cell)
{
    if (!IsOwnCell(cell))
        return false;
    const QString tag = QStringLiteral("SwitchFlag");
    if (cell.IsFlipped()) {
        LogFailed(tag, cell, QStringLiteral("already flipped"));
        return FinishMove(false);
    }
    QString mark;
    // Cycles from no flag to flag to question mark to no flag; only the flag moves the counter,
    // which has no floor and goes below zero when flags outnumber mines.
    if (cell.IsFlagged() == false) {
        cell.SetIsFlagged(true, BlockWriteKey());
        SetCurrentMineCount(_currentMineCount - 1);
        mark = QStringLiteral("True");
    } else if (cell.IsFlagged() == true) {
        cell.SetIsFlagged(std::nullopt, BlockWriteKey());
        SetCurrentMineCount(_currentMineCount + 1);
        mark = QStringLiteral("?");
    } else {
        cell.SetIsFlagged(false, BlockWriteKey());
        mark = QStringLiteral("False");
    }
    LogSuccess(tag, cell, QStringLiteral("Flag = ") + mark);
    return FinishMove(true);
}

bool MineSweeper::Sweep(Block& cell, bool isAuto, std::int32_t depth)
{
    if (!IsOwnCell(cell))
        return false;
    return FinishMove(SweepCell(cell, isAuto, depth));
}

bool MineSweeper::FlipCell(Block& cell, std::int32_t depth)
{
    const QString tag = QStringLiteral("Flip");
    // Depth 0 is the player's own flip; flips made by a sweep write no Flip line, for success or
    // refusal.
    const bool ownMove = depth == 0;
    if (!IsSweepTarget(cell)) {
        if (ownMove)
            LogFailed(tag, cell, cell.IsFlipped() ? QStringLiteral("already flipped") : QStringLiteral("flagged"));
        return false;
    }
    // The first flip starts the game and its clock, so the Start line comes before this flip's
    // line.
    if (_state == MineSweeperState::Ready)
        Start();
    Reveal(cell);
    if (ownMove)
        LogSuccess(tag, cell);
    // A flood only expands through zeros, whose neighbours hold no mine, so it never uncovers a
    // mine.
    if (IsMineValue(cell.Value))
        Doom();
    else if (cell.Value == 0)
        Flood(cell);
    // Within a chord this declares the win before the next target is uncovered.
    if (CheckWin())
        Win();
    // True even when the flip lost the game: it tells that the move was made.
    return true;
}

bool MineSweeper::SweepCell(Block& cell, bool isAuto, std::int32_t depth)
{
    const QString tag = QStringLiteral("Sweep");
    if (!cell.IsFlipped()) {
        LogFailed(tag, cell, QStringLiteral("not flipped"));
        return false;
    }
    const std::vector<Block*> neighbors = GetNeighbors(cell.Index);
    const auto flags = std::count_if(neighbors.begin(), neighbors.end(), [](const Block* n) { return IsFlaggedNeighbor(*n); });
    // Only true flags count: a 2 with one flag and one question mark around it is refused.
    if (flags < cell.Value) {
        LogFailed(tag, cell, QStringLiteral("need flags"));
        return false;
    }
    std::vector<Block*> targets;
    std::copy_if(neighbors.begin(), neighbors.end(), std::back_inserter(targets), [](const Block* n) { return IsSweepTarget(*n); });
    if (targets.empty()) {
        if (!isAuto)
            LogFailed(tag, cell, QStringLiteral("nothing to sweep"));
        return false;
    }
    // A target that an earlier target's flood has uncovered is refused without a line.
    for (Block* target : targets)
        FlipCell(*target, depth + 1);
    if (!isAuto)
        LogSuccess(tag, cell);
    // Doom marks every cell, so a doomed swept cell shows that a target exploded, and a lost game
    // is not also won.
    if (!cell.IsDoomed() && CheckWin())
        Win();
    return true;
}

void MineSweeper::Start()
{
    SetState(MineSweeperState::Playing);
    const QString startText = CultureDateTimeText(QDateTime::currentDateTime(), StartTimeFormat);
    WriteLog([&](Logger& logger) { logger.Log(_stopwatch.Elapsed(), QStringLiteral("Start"), startText); });
    _stopwatch.Start();
}

void MineSweeper::Reveal(Block& cell)
{
    cell.SetIsFlipped(true, BlockWriteKey());
    _uncovered[std::size_t(cell.Index)] = true;
    // Only safe cells count down toward the win.
    if (!IsMineValue(cell.Value))
        --_hiddenSafeCount;
}

void MineSweeper::Flood(const Block& empty)
{
    // The returned board order lets Reveal walk _blocks front to back.
    for (const std::int32_t index : FindFlood(empty.Index, { _width, _height, _values, _flags, _uncovered }))
        Reveal(*_blocks[std::size_t(index)]);
}

bool MineSweeper::CheckWin() const
{
    return _hiddenSafeCount == 0;
}

// Ends the game once: a later win or loss within the same move finds it over.
bool MineSweeper::EndGame(MineSweeperState state, const QString& result)
{
    if (!_isActive)
        return false;
    // Cleared first, so a Win after a Doom within one sweep stops here and the first result
    // stands.
    _isActive = false;
    SetState(state);
    _stopwatch.Stop();
    // Only stored: FinishMove writes it after the move's own line, keeping move and outcome in
    // order.
    _pendingResult = result;
    return true;
}

void MineSweeper::Win()
{
    if (!EndGame(MineSweeperState::Win, QStringLiteral("Win.")))
        return;
    // Unflagged mines get a flag, but the mine counter is left as it is.
    for (const std::int32_t mine : _mines) {
        Block& cell = *_blocks[std::size_t(mine)];
        if (IsUnflaggedMine(cell))
            cell.SetIsFlagged(true, BlockWriteKey());
    }
}

void MineSweeper::Doom()
{
    if (!EndGame(MineSweeperState::Doomed, QStringLiteral("Doomed.")))
        return;
    for (const auto& cell : _blocks)
        cell->SetIsDoomed(true, BlockWriteKey());
}

// Ends every player's move: the result follows the move's own line, and a log failure met on the
// way reaches the caller only now that the board is consistent.
bool MineSweeper::FinishMove(bool result)
{
    // The exchange clears the pending result, so it is written once.
    if (std::optional<QString> gameResult = std::exchange(_pendingResult, std::nullopt))
        WriteLog([&](Logger& logger) { logger.Close(_stopwatch.Elapsed(), *gameResult); });
    // The error is cleared as it is rethrown, so each log failure reaches a caller only once.
    if (std::exception_ptr error = std::exchange(_logError, nullptr))
        std::rethrow_exception(error);
    return result;
}

void MineSweeper::LogSuccess(const QString& tag, const Block& cell, const std::optional<QString>& detail)
{
    // Gives "12 success, Flag = True." or "12 success.".
    const QString message = detail ? QStringLiteral("%1 success, %2.").arg(cell.Index).arg(*detail)
                                   : QStringLiteral("%1 success.").arg(cell.Index);
    WriteLog([&](Logger& logger) { logger.Log(_stopwatch.Elapsed(), tag, message); });
}

void MineSweeper::LogFailed(const QString& tag, const Block& cell, const QString& reason)
{
    const QString message = QStringLiteral("%1 failed, %2.").arg(cell.Index).arg(reason);
    WriteLog([&](Logger& logger) { logger.Log(_stopwatch.Elapsed(), tag, message); });
}

// A log that fails gets no further line; play goes on without it. It is kept, so that the game's
// end abandons it as any unfinished log: an ABORT line where one can still be written, or the file
// deleted when it holds only its first two lines.
void MineSweeper::WriteLog(const std::function<void(Logger&)>& write)
{
    // Without a log, or after one failure, the line is dropped silently.
    if (!_logger || _logFailed)
        return;
    try {
        write(*_logger);
    } catch (...) {
        _logFailed = true;
        // The first failure waits for FinishMove; later ones are dropped.
        if (!_logError)
            _logError = std::current_exception();
    }
}

void MineSweeper::Dispose()
{
    _timer.stop();
    if (_logger)
        _logger->Terminate(_stopwatch.Elapsed(), true);
}

void MineSweeper::OnTimerTick()
{
    // Truncated toward zero: 2.9 s shows as 2.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_stopwatch.Elapsed());
    SetElapsedSeconds(std::int32_t(seconds.count()));
}

void MineSweeper::SetCurrentMineCount(std::int32_t count)
{
    // Signals go out only on a change, so timer ticks within one second emit nothing.
    if (_currentMineCount == count)
        return;
    _currentMineCount = count;
    Q_EMIT CurrentMineCountChanged(count);
}

void MineSweeper::SetState(MineSweeperState state)
{
    if (_state == state)
        return;
    _state = state;
    Q_EMIT StateChanged(state);
}

void MineSweeper::SetElapsedSeconds(std::int32_t seconds)
{
    if (_elapsedSeconds == seconds)
        return;
    _elapsedSeconds = seconds;
    Q_EMIT ElapsedSecondsChanged(seconds);
}

}
