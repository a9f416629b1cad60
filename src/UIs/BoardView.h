#pragma once

#include "CellPictures.h"
#include "PointerAdapter.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Brisko {
class Block;
}

namespace Brisko::UIs {

/// The board: one widget that draws every cell as a 30 x 30 push button on a 28-pixel step and
/// repaints cells only when their glyphs change. It follows only the cells in view, so that a board
/// of a million cells costs little more than its pointers, and the changes of one move come to one
/// repaint. Its pointer input reaches the handlers through Pointer().
///
/// The board itself, 28 x 28 per cell, is the widget's contents rectangle; a margin of 1 pixel
/// around it holds the overhang of the outer buttons.
class BoardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int CellSize = 30;
    static constexpr int CellStep = 28;
    /// How far a button reaches past its slot on every side.
    static constexpr int Overhang = (CellSize - CellStep) / 2;
    /// The most cells along either side of a board: a widget is at most QWIDGETSIZE_MAX pixels
    /// wide and high.
    static constexpr std::uint32_t MostCellsAlong = (QWIDGETSIZE_MAX - 2 * Overhang) / CellStep;

    explicit BoardView(QWidget* parent = nullptr);
    ~BoardView() override;

    /// Shows a new board of the given width; the cells must outlive the next call.
    void SetBlocks(const std::vector<std::unique_ptr<Block>>& blocks, std::uint32_t width);
    /// The cell whose button lies on top at the point (later cells overlap earlier ones), or nullptr
    /// outside the board.
    Block* BlockAt(QPoint point) const;
    /// Where the cell's button is drawn: its slot and the overhang around it.
    QRect CellRect(std::size_t index) const;
    PointerAdapter& Pointer();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// Moved under a still pointer (scrolled): the hovered cell is the one now under it.
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr std::ptrdiff_t NoCell = -1;

    std::ptrdiff_t IndexAt(QPoint point) const;
    void SetHover(std::ptrdiff_t index);
    void DrawCells(QPainter& painter, const QRect& dirty, qreal ratio);
    /// Visits, in row order, every cell whose button reaches into the area.
    void ForEachCellTouching(const QRect& area, const std::function<void(std::size_t)>& visit) const;
    void Forget();
    /// Follows the glyphs of the cells in view, unless it follows them already.
    void FollowVisibleCells();
    /// Gathers the cell's rectangle into the one repaint that follows the present move.
    void MarkChanged(std::size_t index);
    void RepaintChanged();

    std::vector<Block*> _cells;
    int _columns = 0;
    int _rows = 0;
    std::ptrdiff_t _hover = NoCell;
    PointerAdapter _pointer;
    CellPictures _pictures;
    /// Receives the signals of the present board's cells; replacing it cuts the previous board off.
    std::unique_ptr<QObject> _boardSignals;
    /// Receives the glyph changes of the cells in _followed, the board area in view when last painted.
    std::unique_ptr<QObject> _visibleSignals;
    QRect _followed;
    /// The cells changed since the last repaint request, as one rectangle.
    QRect _changed;
};

}
