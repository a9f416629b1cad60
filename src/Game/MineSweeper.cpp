#include "MineSweeper.h"

#include "CultureDateTime.h"
#include "Logger.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace Brisko {

namespace {

constexpr std::int8_t MineValue = -1;

bool IsMineValue(std::int8_t value)
{
    return value == MineValue;
}

bool IsFlaggedNeighbor(const Block& cell)
{
    return cell.IsFlagged() == true;
}

bool IsSweepTarget(const Block& cell)
{
    return !cell.IsFlipped() && !IsFlaggedNeighbor(cell);
}

bool IsUnflaggedMine(const Block& cell)
{
    return IsMineValue(cell.Value) && !IsFlaggedNeighbor(cell);
}

std::size_t IndexOf(Position position, std::uint32_t width)
{
    return std::size_t(position.y) * width + position.x;
}

std::vector<std::unique_ptr<Block>> MakeBlocks(const std::vector<std::int8_t>& grid, std::vector<std::uint8_t>& flags, BlockWriteKey key)
{
    std::vector<std::unique_ptr<Block>> blocks;
    blocks.reserve(grid.size());
    for (std::size_t index = 0; index < grid.size(); ++index) {
        blocks.push_back(std::make_unique<Block>(std::int32_t(index), grid[index]));
        blocks.back()->KeepFlagIn(flags[index], key);
    }
    return blocks;
}

std::vector<std::int32_t> MineIndices(const std::vector<std::int8_t>& grid)
{
    std::vector<std::int32_t> mines;
    for (std::size_t index = 0; index < grid.size(); ++index) {
        if (IsMineValue(grid[index]))
            mines.push_back(std::int32_t(index));
    }
    return mines;
}

// Counting sorts by column, then stably by row: linear in the cells and the board's sides, where a
// comparison sort of a large flood costs about as much as uncovering it.
std::vector<std::int32_t> InBoardOrder(const std::vector<std::int32_t>& cells, std::uint32_t width, std::uint32_t height)
{
    const auto sortBy = [](const std::vector<std::int32_t>& in, std::uint32_t keys, const auto& key) {
        std::vector<std::size_t> starts(std::size_t(keys) + 1, 0);
        for (const std::int32_t cell : in)
            ++starts[key(std::uint32_t(cell)) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<std::int32_t> out(in.size());
        for (const std::int32_t cell : in)
            out[starts[key(std::uint32_t(cell))]++] = cell;
        return out;
    };
    const auto byColumn = sortBy(cells, width, [width](std::uint32_t cell) { return cell % width; });
    return sortBy(byColumn, height, [width](std::uint32_t cell) { return cell / width; });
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
    width = std::max(width, 2u);
    height = std::max(height, 2u);
    const std::uint64_t cellCount = BoardCells(width, height);
    if (cellCount > MaxCells)
        throw std::invalid_argument("A board of " + std::to_string(width) + " x " + std::to_string(height)
            + " cells is larger than the " + std::to_string(MaxCells) + " cells a game can hold.");
    // Fits in 32 bits: the board holds at most MaxCells cells.
    count = count == 0 ? 1 : std::min(count, (width - 1) * (height - 1));

    // Everything that allocates comes first: a board that does not fit in memory changes nothing.
    MineGrid grid = AllocateMines(width, height, count);
    CalculateBlocks(grid, width, height);
    std::vector<std::uint8_t> flags(cellCount, 0);
    std::vector<std::unique_ptr<Block>> blocks = MakeBlocks(grid, flags, BlockWriteKey());
    std::vector<bool> uncovered(cellCount, false);
    std::vector<std::int32_t> mines = MineIndices(grid);

    _width = width;
    _height = height;
    _mineCount = count;
    SetCurrentMineCount(std::int32_t(count));
    _blocks = std::move(blocks);
    _flags = std::move(flags);
    _hiddenSafeCount = std::int64_t(cellCount) - count;
    _uncovered = std::move(uncovered);
    _mines = std::move(mines);
    _values = std::move(grid);

    // The board stays playable without a log; the caller still hears of a log failure.
    const std::exception_ptr logError = ReplaceLog(width, _values, log);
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
    const auto attempt = [&error](const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    };
    if (std::unique_ptr<Logger> previous = std::move(_logger))
        attempt([&] { previous->Terminate(_stopwatch.Elapsed(), false); });
    if (log)
        attempt([&] { _logger = std::make_unique<Logger>(width, cells); });
    return error;
}

MineSweeper::MineGrid MineSweeper::AllocateMines(std::uint32_t width, std::uint32_t height, std::uint32_t count) const
{
    MineGrid grid(std::size_t(width) * height, 0);
    for (std::uint32_t mine = 0; mine < count; ++mine) {
        std::size_t place = IndexOf(GetRandomPosition(width, height), width);
        while (IsMineValue(grid[place]))
            place = IndexOf(GetRandomPosition(width, height), width);
        grid[place] = MineValue;
    }
    return grid;
}

Position MineSweeper::GetRandomPosition(std::uint32_t width, std::uint32_t height) const
{
    const std::uint32_t x = _random(width);
    const std::uint32_t y = _random(height);
    return { x, y };
}

void MineSweeper::CalculateBlocks(MineGrid& grid, std::uint32_t width, std::uint32_t height)
{
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::int8_t& value = grid[IndexOf({ x, y }, width)];
            if (IsMineValue(value))
                continue;
            for (const Position neighbor : NeighborPositions(width, height, x, y))
                value = std::int8_t(value + (IsMineValue(grid[IndexOf(neighbor, width)]) ? 1 : 0));
        }
    }
}

std::vector<Block*> MineSweeper::GetNeighbors(std::int32_t index) const
{
    if (index < 0 || std::size_t(index) >= _blocks.size())
        throw std::out_of_range("No cell " + std::to_string(index) + " on this board.");
    const auto place = std::uint32_t(index);
    std::vector<Block*> neighbors;
    for (const Position neighbor : NeighborPositions(_width, _height, place % _width, place / _width))
        neighbors.push_back(&GetBlock(std::int32_t(neighbor.x), std::int32_t(neighbor.y)));
    return neighbors;
}

Block& MineSweeper::GetBlock(std::int32_t x, std::int32_t y) const
{
    const std::int64_t index = std::int64_t(y) * _width + x;
    if (index < 0 || index >= std::int64_t(_blocks.size()))
        throw std::out_of_range("No cell at " + std::to_string(x) + ", " + std::to_string(y) + " on this board.");
    return *_blocks[std::size_t(index)];
}

bool MineSweeper::Flip(Block& cell, std::int32_t depth)
{
    return FinishMove(FlipCell(cell, depth));
}

bool MineSweeper::SwitchFlag(Block& cell)
{
    const QString tag = QStringLiteral("SwitchFlag");
    if (cell.IsFlipped()) {
        LogFailed(tag, cell, QStringLiteral("already flipped"));
        return FinishMove(false);
    }
    QString mark;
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
    return FinishMove(SweepCell(cell, isAuto, depth));
}

bool MineSweeper::FlipCell(Block& cell, std::int32_t depth)
{
    const QString tag = QStringLiteral("Flip");
    const bool ownMove = depth == 0;
    if (!IsSweepTarget(cell)) {
        if (ownMove)
            LogFailed(tag, cell, cell.IsFlipped() ? QStringLiteral("already flipped") : QStringLiteral("flagged"));
        return false;
    }
    if (_state == MineSweeperState::Ready)
        Start();
    Reveal(cell);
    if (ownMove)
        LogSuccess(tag, cell);
    if (IsMineValue(cell.Value))
        Doom();
    else if (cell.Value == 0)
        Flood(cell);
    // Within a chord this declares the win before the next target is uncovered.
    if (CheckWin())
        Win();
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
    if (!cell.IsDoomed() && CheckWin())
        Win();
    return true;
}

void MineSweeper::Start()
{
    SetState(MineSweeperState::Playing);
    const QString startText = CultureDateTimeText(QDateTime::currentDateTime(), u"yyyy-MM-dd HH:mm:ss.fff");
    WriteLog([&](Logger& logger) { logger.Log(_stopwatch.Elapsed(), QStringLiteral("Start"), startText); });
    _stopwatch.Start();
}

void MineSweeper::Reveal(Block& cell)
{
    cell.SetIsFlipped(true, BlockWriteKey());
    _uncovered[std::size_t(cell.Index)] = true;
    if (!IsMineValue(cell.Value))
        --_hiddenSafeCount;
}

// A board's Blocks outgrow the processor's caches, and a flood reaches its cells ring by ring,
// scattered over the board. So the cells are found on packed data, then uncovered in board order,
// walking the Blocks front to back.
void MineSweeper::Flood(const Block& empty)
{
    for (const std::int32_t index : InBoardOrder(FindFlood(empty.Index), _width, _height))
        Reveal(*_blocks[std::size_t(index)]);
}

// A work list, not one nested call per step: a flood can cross the whole board, far deeper than
// any call stack allows. Each cell found is marked uncovered at once, so it is found only once.
std::vector<std::int32_t> MineSweeper::FindFlood(std::int32_t empty)
{
    std::vector<std::int32_t> found;
    std::vector<std::int32_t> toExpand { empty };
    while (!toExpand.empty()) {
        const auto place = std::uint32_t(toExpand.back());
        toExpand.pop_back();
        for (const Position neighbor : NeighborPositions(_width, _height, place % _width, place / _width)) {
            const std::size_t index = IndexOf(neighbor, _width);
            if (_uncovered[index] || _flags[index])
                continue;
            _uncovered[index] = true;
            found.push_back(std::int32_t(index));
            if (_values[index] == 0)
                toExpand.push_back(std::int32_t(index));
        }
    }
    return found;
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
    _isActive = false;
    SetState(state);
    _stopwatch.Stop();
    _pendingResult = result;
    return true;
}

void MineSweeper::Win()
{
    if (!EndGame(MineSweeperState::Win, QStringLiteral("Win.")))
        return;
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
    if (std::optional<QString> gameResult = std::exchange(_pendingResult, std::nullopt))
        WriteLog([&](Logger& logger) { logger.Close(_stopwatch.Elapsed(), *gameResult); });
    if (std::exception_ptr error = std::exchange(_logError, nullptr))
        std::rethrow_exception(error);
    return result;
}

void MineSweeper::LogSuccess(const QString& tag, const Block& cell, const std::optional<QString>& detail)
{
    const QString message = detail ? QStringLiteral("%1 success, %2.").arg(cell.Index).arg(*detail)
                                   : QStringLiteral("%1 success.").arg(cell.Index);
    WriteLog([&](Logger& logger) { logger.Log(_stopwatch.Elapsed(), tag, message); });
}

void MineSweeper::LogFailed(const QString& tag, const Block& cell, const QString& reason)
{
    const QString message = QStringLiteral("%1 failed, %2.").arg(cell.Index).arg(reason);
    WriteLog([&](Logger& logger) { logger.Log(_stopwatch.Elapsed(), tag, message); });
}

// A log that fails is dropped for the rest of the game; play goes on without it.
void MineSweeper::WriteLog(const std::function<void(Logger&)>& write)
{
    if (!_logger)
        return;
    try {
        write(*_logger);
    } catch (...) {
        _logger.reset();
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
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_stopwatch.Elapsed());
    SetElapsedSeconds(std::int32_t(seconds.count()));
}

void MineSweeper::SetCurrentMineCount(std::int32_t count)
{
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
