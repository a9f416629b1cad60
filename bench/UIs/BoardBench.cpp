#include "BoardScroller.h"
#include "BoardView.h"
#include "MineSweeper.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QRandomGenerator>

namespace {

using Brisko::MineSweeper;
using Brisko::UIs::BoardScroller;
using Brisko::UIs::BoardView;

/// Counts the paints the board receives, so that a step can be timed up to its repaint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

std::uint32_t RandomDraw(std::uint32_t bound)
{
    return QRandomGenerator::global()->bounded(bound);
}

/// A shown board view and a game, the way the main window holds them: the view in its room, which
/// is at most as large as a 1920 x 1080 screen leaves.
struct Board {
    /// With a mine count, the mines go to the first cells of the board instead of random places.
    Board(std::uint32_t width, std::uint32_t height, std::uint32_t mines = 0)
        : Width(width)
        , Height(height)
        , Count(mines == 0 ? width * height / 5 : mines)
        , Game(mines == 0 ? MineSweeper::RandomSource(RandomDraw) : [](std::uint32_t) { return 0u; }, {})
    {
        NewGame();
        Room.SetLimit({ 1904, 990 });
        Room.resize(Room.sizeHint());
        Room.show();
        WaitForPaint(0);
    }

    void NewGame()
    {
        Game.CreateMap(Width, Height, Count, false);
        View->SetBlocks(Game.Blocks(), Width);
    }

    /// Runs the event loop until the board has been painted since the given count.
    void WaitForPaint(int paintsBefore)
    {
        while (Counter.Paints == paintsBefore)
            QCoreApplication::processEvents();
    }

    std::uint32_t Width;
    std::uint32_t Height;
    std::uint32_t Count;
    MineSweeper Game;
    BoardView* View = new BoardView;
    BoardScroller Room { *View };
    PaintCounter Counter { *View };
};

void Dimensions(benchmark::internal::Benchmark* bench)
{
    bench->Args({ 9, 9 })->Args({ 30, 16 })->Args({ 100, 100 })->Unit(benchmark::kMillisecond);
}

/// The largest boards take seconds a step: a few rounds tell enough.
void LargeDimensions(benchmark::internal::Benchmark* bench)
{
    bench->Args({ 1000, 1000 })->Iterations(3)->Unit(benchmark::kMillisecond);
}

void NewGameToFirstFrame(benchmark::State& state)
{
    Board board(std::uint32_t(state.range(0)), std::uint32_t(state.range(1)));
    for (auto _ : state) {
        const int paints = board.Counter.Paints;
        board.NewGame();
        board.WaitForPaint(paints);
    }
}
BENCHMARK(NewGameToFirstFrame)->Apply(Dimensions);
BENCHMARK(NewGameToFirstFrame)->Apply(LargeDimensions);

// Every safe cell carries a flag and the hit mine ends the game: every mine turns to a bomb and
// every flag to a wrong flag, so every glyph changes.
void LossChangingEveryGlyph(benchmark::State& state)
{
    Board board(std::uint32_t(state.range(0)), std::uint32_t(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        board.NewGame();
        Brisko::Block* mine = nullptr;
        for (const auto& cell : board.Game.Blocks()) {
            if (cell->Value >= 0)
                board.Game.SwitchFlag(*cell);
            else
                mine = cell.get();
        }
        board.WaitForPaint(board.Counter.Paints);
        const int paints = board.Counter.Paints;
        state.ResumeTiming();

        board.Game.Flip(*mine, 0);
        board.WaitForPaint(paints);
        if (board.Game.State() != Brisko::MineSweeperState::Doomed)
            state.SkipWithError("the flip did not lose the game");
    }
}
BENCHMARK(LossChangingEveryGlyph)->Apply(Dimensions);
BENCHMARK(LossChangingEveryGlyph)->Apply(LargeDimensions);

// The only mine lies in the top-left corner: one flip in the middle uncovers every other cell.
void FloodOfTheWholeBoard(benchmark::State& state)
{
    Board board(std::uint32_t(state.range(0)), std::uint32_t(state.range(1)), 1);
    for (auto _ : state) {
        state.PauseTiming();
        board.NewGame();
        board.WaitForPaint(board.Counter.Paints);
        const int paints = board.Counter.Paints;
        Brisko::Block& middle = board.Game.GetBlock(std::int32_t(board.Width / 2), std::int32_t(board.Height / 2));
        state.ResumeTiming();

        board.Game.Flip(middle, 0);
        board.WaitForPaint(paints);
        if (board.Game.State() != Brisko::MineSweeperState::Win)
            state.SkipWithError("the flood did not win the game");
    }
}
BENCHMARK(FloodOfTheWholeBoard)->Args({ 100, 100 })->Unit(benchmark::kMillisecond);
BENCHMARK(FloodOfTheWholeBoard)->Apply(LargeDimensions);

void OneCellChange(benchmark::State& state)
{
    Board board(std::uint32_t(state.range(0)), std::uint32_t(state.range(1)));
    // A cell in view on every board: only those are repainted.
    Brisko::Block& cell = board.Game.GetBlock(1, 1);
    for (auto _ : state) {
        const int paints = board.Counter.Paints;
        board.Game.SwitchFlag(cell); // none, flag, question mark, none: a new glyph every time
        board.WaitForPaint(paints);
    }
}
BENCHMARK(OneCellChange)->Apply(Dimensions);

void FullRepaint(benchmark::State& state)
{
    Board board(std::uint32_t(state.range(0)), std::uint32_t(state.range(1)));
    for (auto _ : state) {
        const int paints = board.Counter.Paints;
        board.View->update();
        board.WaitForPaint(paints);
    }
}
BENCHMARK(FullRepaint)->Apply(Dimensions);

}
