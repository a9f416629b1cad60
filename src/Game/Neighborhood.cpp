/*
 * Lists the in-board neighbours of one cell as 3, 5 or 8 positions, choosing a fixed list by
 * whether the cell lies on the top row, the bottom row, the first column or the last column.
 */
#include "Neighborhood.h"

namespace Brisko {

Neighborhood NeighborPositions(std::uint32_t width, std::uint32_t height, std::uint32_t x, std::uint32_t y)
{
    // At column or row 0, left and up wrap around as unsigned values; each list that uses them is
    // reached only when that x or y is above 0.
    const std::uint32_t left = x - 1, right = x + 1, up = y - 1, down = y + 1;
    const std::uint32_t lastColumn = width - 1, lastRow = height - 1;
    if (y == 0) {
        if (x == 0)
            return { { 1, 0 }, { 0, 1 }, { 1, 1 } };
        if (x == lastColumn)
            return { { left, 0 }, { left, 1 }, { x, 1 } };
        return { { left, 0 }, { left, 1 }, { x, 1 }, { right, 1 }, { right, 0 } };
    }
    if (y == lastRow) {
        if (x == 0)
            return { { 0, up }, { 1, up }, { 1, y } };
        if (x == lastColumn)
            return { { left, y }, { left, up }, { x, up } };
        return { { left, y }, { left, up }, { x, up }, { right, up }, { right, y } };
    }
    if (x == 0)
        return { { 0, up }, { 1, up }, { 1, y }, { 1, down }, { 0, down } };
    if (x == lastColumn)
        return { { x, up }, { left, up }, { left, y }, { left, down }, { x, down } };
    return { { left, up }, { x, up }, { right, up }, { left, y }, { right, y }, { left, down }, { x, down }, { right, down } };
}

}
