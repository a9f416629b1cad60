#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Brisko {

/// A place on the board: x the column from the left, y the row from the top.
struct Position {
    std::uint32_t x;
    std::uint32_t y;
};

/// The in-board neighbours of one place (3, 5 or 8), in the order that chords use.
class Neighborhood {
public:
    // Inline, so that each list's length is known where it is built and no general copy runs.
    Neighborhood(std::initializer_list<Position> positions)
        : _size(positions.size())
    {
        std::copy(positions.begin(), positions.end(), _positions.begin());
    }

    const Position* begin() const { return _positions.data(); }
    const Position* end() const { return _positions.data() + _size; }

private:
    std::array<Position, 8> _positions{};
    std::size_t _size = 0;
};

/// Neighbours of (x, y) on a board of at least 2 x 2 cells: around the cell on the border, reading
/// order inside.
Neighborhood NeighborPositions(std::uint32_t width, std::uint32_t height, std::uint32_t x, std::uint32_t y);

}
