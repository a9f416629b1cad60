#pragma once

#include "Block.h"
#include "BoardGeneration.h"
#include "MineSweeperState.h"
#include "Neighborhood.h"
#include "Stopwatch.h"
#include "Ticks.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Brisko {

class Logger;

/// The game: the board, its state, the mine counter, the clock and the current game log.
class MineSweeper : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::int32_t CurrentMineCount READ CurrentMineCount NOTIFY CurrentMineCountChanged)
    Q_PROPERTY(Brisko::MineSweeperState State READ State NOTIFY StateChanged)
    Q_PROPERTY(std::int32_t ElapsedSeconds READ ElapsedSeconds NOTIFY ElapsedSecondsChanged)

public:
    using RandomSource = Brisko::RandomSource;

    explicit MineSweeper(QObject* parent = nullptr);
    /// For tests: mines laid from the given draws, time read from the given clock.
    MineSweeper(RandomSource random, Stopwatch::Clock clock, QObject* parent = nullptr);
    ~MineSweeper() override;

    /// The cells of the current board, row-major; replaced by every CreateMap.
    const std::vector<std::unique_ptr<Block>>& Blocks() const;
    std::uint32_t Width() const;
    std::uint32_t Height() const;
    std::uint32_t MineCount() const;
    /// True from the creation of a board until its win or loss.
    bool IsActive() const;

    std::int32_t CurrentMineCount() const;
    MineSweeperState State() const;
    std::int32_t ElapsedSeconds() const;

    /// Lays out a new board. Throws std::invalid_argument, before anything changes, for a board of
    /// more than MaxCells cells; throws LogError when the new log cannot be opened (the board is then
    /// ready and plays without a log).
    bool CreateMap(std::uint32_t width, std::uint32_t height, std::uint32_t count, bool log);

    /// The in-board neighbours of the cell at index, in the order a chord uncovers them;
    /// throws std::out_of_range for an index outside the board.
    std::vector<Block*> GetNeighbors(std::int32_t index) const;
    /// The cell at y * Width + x; throws std::out_of_range when that index is outside the board.
    Block& GetBlock(std::int32_t x, std::int32_t y) const;

    /// The player's moves (depth 0, isAuto false). A LogError thrown from them leaves the move
    /// complete and the rest of the game without log lines. A cell that is not one of this board's
    /// own is refused: false, and nothing changes.
    bool Flip(Block& cell, std::int32_t depth);
    bool SwitchFlag(Block& cell);
    bool Sweep(Block& cell, bool isAuto, std::int32_t depth);

    /// Stops the clock and abandons an unfinished log.
    void Dispose();

    /// The largest board, in cells, that CreateMap accepts (4096 x 4096), whatever the memory: every
    /// cell's index fits a signed 32-bit integer with room to spare, and the cost of a board stays
    /// bounded (measured: about 3.6 GiB for the program with such a board, 7 GiB while a new one is
    /// built beside it). Whether a board fits the memory at hand is for the caller to judge.
    static constexpr std::uint64_t MaxCells = 4096 * 4096;
    /// How the log's START line writes the local time at which the game began.
    static constexpr char16_t StartTimeFormat[] = u"yyyy-MM-dd HH:mm:ss.fff";
    /// A board's least side: CreateMap raises a smaller width or height to it.
    static constexpr std::uint32_t MinSide = 2;
    /// The cells of the board that CreateMap lays out for the requested sides.
    static constexpr std::uint64_t BoardCells(std::uint32_t width, std::uint32_t height)
    {
        return std::uint64_t(std::max(width, MinSide)) * std::max(height, MinSide);
    }

public Q_SLOTS:
    /// Copies the clock's whole seconds into ElapsedSeconds; the timer runs it every 250 ms.
    void OnTimerTick();

Q_SIGNALS:
    void CurrentMineCountChanged(std::int32_t count);
    void StateChanged(Brisko::MineSweeperState state);
    void ElapsedSecondsChanged(std::int32_t seconds);

private:
    std::exception_ptr ReplaceLog(std::uint32_t width, const MineGrid& cells, bool log);

    bool IsOwnCell(const Block& cell) const;
    bool FlipCell(Block& cell, std::int32_t depth);
    bool SweepCell(Block& cell, bool isAuto, std::int32_t depth);
    void Start();
    void Reveal(Block& cell);
    void Flood(const Block& empty);
    bool CheckWin() const;
    bool EndGame(MineSweeperState state, const QString& result);
    void Win();
    void Doom();
    bool FinishMove(bool result);

    void LogSuccess(const QString& tag, const Block& cell, const std::optional<QString>& detail = std::nullopt);
    void LogFailed(const QString& tag, const Block& cell, const QString& reason);
    void WriteLog(const std::function<void(Logger&)>& write);

    void SetCurrentMineCount(std::int32_t count);
    void SetState(MineSweeperState state);
    void SetElapsedSeconds(std::int32_t seconds);

    RandomSource _random;
    Stopwatch _stopwatch;
    QTimer _timer;
    /// 1 where a cell carries a flag, packed like _uncovered; each Block of the board keeps its own
    /// entry up to date, so the entries outlive the Blocks.
    std::vector<std::uint8_t> _flags;
    std::vector<std::unique_ptr<Block>> _blocks;
    std::unique_ptr<Logger> _logger;
    /// The current log failed a write: it gets no further line, and is abandoned with its game.
    bool _logFailed = false;
    std::int32_t _currentMineCount = 0;
    MineSweeperState _state = MineSweeperState::None;
    std::int32_t _elapsedSeconds = 0;
    std::uint32_t _width = 0;
    std::uint32_t _height = 0;
    std::uint32_t _mineCount = 0;
    bool _isActive = false;
    /// Covered safe cells left: the board is complete at zero.
    std::int64_t _hiddenSafeCount = 0;
    /// Which cells are uncovered, packed beside the cells: a flood tests most neighbours here
    /// without reaching into each Block.
    std::vector<bool> _uncovered;
    /// The cells' values, as in each Block, packed for the same reason.
    MineGrid _values;
    /// The mines' indices in board order, so that a win flags them without a pass over the board.
    std::vector<std::int32_t> _mines;
    /// The result of a game that ended during the current move; the log gets it once the move's
    /// own line is written.
    std::optional<QString> _pendingResult;
    /// A log failure during the current move, handed to the caller once the move is complete.
    std::exception_ptr _logError;
};

}
