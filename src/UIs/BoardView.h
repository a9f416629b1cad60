#pragma once

#include "PointerAdapter.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace Brisko {
class Block;
}

namespace Brisko::UIs {

/// The board: one widget that draws every cell as a 30 x 30 push button on a 28-pixel step and
/// repaints a cell only when its glyph changes. Its pointer input reaches the handlers through
/// Pointer().
class BoardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int CellSize = 30;
    static constexpr int CellStep = 28;

    explicit BoardView(QWidget* parent = nullptr);

    /// Shows a new board of the given width; the cells must outlive the next call.
    void SetBlocks(const std::vector<std::unique_ptr<Block>>& blocks, std::uint32_t width);
    /// The cell whose slot holds the point, or nullptr.
    Block* BlockAt(QPoint point) const;
    PointerAdapter& Pointer();

    QSize sizeHint() const override;
};

}
