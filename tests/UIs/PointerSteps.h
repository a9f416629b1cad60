#pragma once

#include "PointerAdapter.h"

#include <functional>
#include <vector>

namespace Brisko::UIs::Testing {

inline constexpr Qt::MouseButton L = Qt::LeftButton;
inline constexpr Qt::MouseButton R = Qt::RightButton;
inline constexpr Qt::MouseButton M = Qt::MiddleButton;
inline constexpr Qt::MouseButton X = Qt::BackButton;
inline const Qt::MouseButtons None = Qt::NoButton;

/// One of Qt's pointer events over the board, as the board view hands it to the adapter: the button
/// that changed, the buttons down after it, and the name of the cell under the pointer; or the
/// adapter's reset for a new board.
struct PointerStep {
    enum class Kind { Press, Move, Release, Reset } kind;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    char cell;
};

inline PointerStep Press(Qt::MouseButton button, Qt::MouseButtons buttons, char cell)
{
    return {PointerStep::Kind::Press, button, buttons, cell};
}

inline PointerStep Move(Qt::MouseButtons buttons, char cell)
{
    return {PointerStep::Kind::Move, Qt::NoButton, buttons, cell};
}

inline PointerStep Release(Qt::MouseButton button, Qt::MouseButtons buttons, char cell)
{
    return {PointerStep::Kind::Release, button, buttons, cell};
}

inline PointerStep Reset()
{
    return {PointerStep::Kind::Reset, Qt::NoButton, Qt::NoButton, '-'};
}

/// Feeds the steps to the adapter, with the cell that each name stands for (nullptr for none).
inline void Feed(PointerAdapter& adapter, const std::vector<PointerStep>& steps, const std::function<Block*(char)>& cellNamed)
{
    for (const PointerStep& step : steps) {
        switch (step.kind) {
        case PointerStep::Kind::Press:
            adapter.Press(step.button, step.buttons, cellNamed(step.cell));
            break;
        case PointerStep::Kind::Move:
            adapter.Move(step.buttons, cellNamed(step.cell));
            break;
        case PointerStep::Kind::Release:
            adapter.Release(step.button, step.buttons, cellNamed(step.cell));
            break;
        case PointerStep::Kind::Reset:
            adapter.Reset();
            break;
        }
    }
}

}
