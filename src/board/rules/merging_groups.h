#pragma once

#include "engine/math.h"

#include <vector>

namespace tw {

class BoardLogicalState;

/// The fewest touching dice of one value that merge.
inline constexpr int merge_group_min_size = 3;

/// Every group of touching dice of one value that is large enough to merge, whoever owns them, in the order in which
/// the merge looks at them.
[[nodiscard]] std::vector<std::vector<IVec2>> merging_groups(const BoardLogicalState& board);
[[nodiscard]] bool is_in_merging_group(const BoardLogicalState& board, IVec2 cell);

} // namespace tw
