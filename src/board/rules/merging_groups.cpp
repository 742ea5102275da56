/*
 * Groups the dice through a connectivity graph built anew at each call, so the answer fits the
 * board as it stands.
 */
#include "board/rules/merging_groups.h"

#include "board/rules/connectivity_graph.h"

#include <algorithm>

namespace tw {

std::vector<std::vector<IVec2>> merging_groups(const BoardLogicalState& board) {
    ConnectivityGraph graph;
    graph.create_groups_by_number_values(board, false, -1);
    return graph.get_all_groups_by_size(board, merge_group_min_size, false);
}

// Regroups the whole board to answer for one cell.
bool is_in_merging_group(const BoardLogicalState& board, IVec2 cell) {
    return std::ranges::any_of(merging_groups(board),
                               [cell](const std::vector<IVec2>& group) { return std::ranges::count(group, cell) > 0; });
}

} // namespace tw
