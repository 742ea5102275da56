#pragma once

#include "board/rules/merging_groups.h"
#include "engine/math.h"
#include "presentation/appearance/merge_indication_type.h"

#include <vector>

namespace tw {

class BoardLogicalState;

/// Of a merging group, two dice are used up and the others rise by one.
struct MergePlan {
    /// The origin, and then the dice nearest to it. Those on spawn cells come last.
    std::vector<IVec2> _evolving;
    std::vector<IVec2> _removed;
};

[[nodiscard]] MergePlan plan_merge(const BoardLogicalState& board, const std::vector<IVec2>& group, IVec2 origin);

/// The dice that a dragged die would join on a cell, and what would come of it.
struct MergeWarning {
    MergeIndicationType _merge_indication_type = MergeIndicationType::regular;
    /// The player's dice.
    std::vector<IVec2> _mark_regular_list;
    /// The rival's.
    std::vector<IVec2> _mark_special_list;
};

[[nodiscard]] MergeWarning warning_regarding_merge(const BoardLogicalState& board, int die_value, IVec2 position);

} // namespace tw
