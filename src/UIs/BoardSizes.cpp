/*
 * Turns the settings into the board a new game asks for, and judges whether that board can be
 * played. BoardOf picks a preset or the stored custom size. BoardRefusal checks the board against
 * the game's cell cap, the window's layout limit and the memory limits, returning empty when the
 * board can be played. RefusedBoardText words a refusal for the player together with the fallback
 * board played instead.
 */
#include "BoardSizes.h"

#include "BoardMemory.h"
#include "BoardView.h"
#include "Config.h"
#include "MineSweeper.h"

namespace Brisko::UIs {

BoardSize BoardOf(const Configs::Config& config)
{
    switch (config.Difficulty) {
    case DifficultyMode::Easy:
        return EasyBoard;
    case DifficultyMode::Normal:
        return NormalBoard;
    case DifficultyMode::Hard:
        return HardBoard;
    default:
        // Any other difficulty value, a hand-edited one included, takes the custom width, height
        // and mine count exactly as stored.
        return {config.Width, config.Height, config.Count};
    }
}

QString BoardRefusal(BoardSize board, std::uint64_t previousCells, const Platform::MemoryLimits& memory)
{
    const std::uint64_t cells = MineSweeper::BoardCells(board.Width, board.Height);
    // The game's cap is checked before the window's limits, so a board past several limits is
    // refused for its cell count.
    if (cells > MineSweeper::MaxCells)
        return QStringLiteral("it has more than the %1 cells a game can hold").arg(MineSweeper::MaxCells);
    // Each side is checked on its own, since a board under the cell cap can still be too long in
    // one direction.
    if (board.Width > BoardView::MostCellsAlong)
        return QStringLiteral("it has more than the %1 columns a window can lay out").arg(BoardView::MostCellsAlong);
    if (board.Height > BoardView::MostCellsAlong)
        return QStringLiteral("it has more than the %1 rows a window can lay out").arg(BoardView::MostCellsAlong);
    // The program cannot do with less than the board it falls back to.
    if (cells <= MineSweeper::BoardCells(FallbackBoard.Width, FallbackBoard.Height))
        return {};
    // The previous board's cells are passed on because the new board is built while the old one is
    // still held.
    return MemoryRefusal(cells, previousCells, memory);
}

QString RefusedBoardText(BoardSize board, const QString& reason)
{
    // The multi-argument arg replaces %1 to %7 in one pass, so a percent sign inside the reason is
    // never substituted again.
    return QStringLiteral("A board of %1 × %2 cells with %3 mines cannot be played (%4).\n"
                          "This game uses a board of %5 × %6 cells with %7 mines instead.")
        .arg(QString::number(board.Width), QString::number(board.Height), QString::number(board.Count), reason,
             QString::number(FallbackBoard.Width), QString::number(FallbackBoard.Height),
             QString::number(FallbackBoard.Count));
}

}
