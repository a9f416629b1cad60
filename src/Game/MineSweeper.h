#pragma once

#include "Block.h"
#include "MineSweeperState.h"
#include "Ticks.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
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
    explicit MineSweeper(QObject* parent = nullptr);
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

    /// Lays out a new board. Throws std::invalid_argument, before anything changes, for a board that
    /// cannot be held; throws LogError when the new log cannot be opened (the board is then ready
    /// and plays without a log).
    bool CreateMap(std::uint32_t width, std::uint32_t height, std::uint32_t count, bool log);

    /// The player's moves (depth 0, isAuto false). A LogError thrown from them leaves the move
    /// complete and the game without a log.
    bool Flip(Block& cell, std::int32_t depth);
    bool SwitchFlag(Block& cell);
    bool Sweep(Block& cell, bool isAuto, std::int32_t depth);

    /// Stops the clock and abandons an unfinished log.
    void Dispose();

Q_SIGNALS:
    void CurrentMineCountChanged(std::int32_t count);
    void StateChanged(Brisko::MineSweeperState state);
    void ElapsedSecondsChanged(std::int32_t seconds);

private:
    // The implementation adds its members and the steps named for board creation and the moves.
};

}
