#pragma once

#include "engine/math.h"

#include <vector>

// The cells to tap, in order, to give a board the faces of its solution. The plans are not the shortest, but they
// are found however hard the shuffle was. Each throws std::runtime_error when it finds no way.

namespace tw {

class BoardLogicalState;

/// For a board with one vacancy and no dead end. Every tap is on a tile beside the vacancy.
[[nodiscard]] std::vector<IVec2> plan_slides(const BoardLogicalState& current, const BoardLogicalState& solved);
[[nodiscard]] std::vector<IVec2> plan_swaps(const BoardLogicalState& current, const BoardLogicalState& solved);

} // namespace tw
