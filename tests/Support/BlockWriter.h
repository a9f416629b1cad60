#pragma once

#include "Block.h"

namespace Brisko::Testing {

/// Tests of a lone cell and of the board view put cells into states that in play only the engine
/// sets.
struct BlockWriter {
    static BlockWriteKey Key() { return {}; }
};

}
