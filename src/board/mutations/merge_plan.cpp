/*
 * Works out on the logical board what a merge does to its dice, and what a merge at a given cell
 * would mean. The plan splits a group into cells that rise and cells that empty, starting at the
 * origin. The warning gathers the touching dice of one value around a cell and compares the two
 * sides. Both only read the board; applying the result is left to the caller.
 */
#include "board/mutations/merge_plan.h"

#include "board/model/board_logical_state.h"

#include <algorithm>
#include <cstdlib>

namespace tw {

namespace {

// A group of three thus leaves one risen die, and a group of five leaves three.
constexpr std::size_t dice_used_up = 2;
/// Farther than any two cells lie apart.
constexpr int spawn_cell_penalty = 1000;

int manhattan_distance_calculate(IVec2 first, IVec2 second) {
    return std::abs(first.x - second.x) + std::abs(first.y - second.y);
}

} // namespace

MergePlan plan_merge(const BoardLogicalState& board, const std::vector<IVec2>& group, IVec2 origin) {
    const auto remoteness = [&](IVec2 position) {
        // A spawn cell next to the origin counts 1001 and so rises after an ordinary cell at
        // distance 6, which makes spawn cells the first to be emptied.
        return manhattan_distance_calculate(position, origin) +
               (board.spawn_get(position.y, position.x) ? spawn_cell_penalty : 0);
    };
    MergePlan plan{._evolving = {origin}, ._removed = group};
    // The origin must be in the group, or one cell too many would rise.
    std::erase(plan._removed, origin);
    while (plan._removed.size() > dice_used_up) {
        const auto nearest = std::ranges::min_element(plan._removed, {}, remoteness);
        plan._evolving.push_back(*nearest);
        plan._removed.erase(nearest);
    }
    return plan;
}

MergeWarning warning_regarding_merge(const BoardLogicalState& board, int die_value, IVec2 position) {
    MergeWarning warning;
    std::vector<IVec2> members{position};
    // Walks by index because the list grows inside the loop, which would invalidate iterators. The
    // membership test below keeps a die from being added twice and so ends the search.
    for (std::size_t next = 0; next < members.size(); ++next) {
        for (const MoveDirection direction : move_directions_without_stay_list) {
            const TileStatePtr die = board.board_get_neighboring_tile_state(members[next], direction);
            if (TileState::tile_value_is_number(die) && die->_tile_int_value == die_value &&
                std::ranges::count(members, die->_tile_position) == 0) {
                members.push_back(die->_tile_position);
                auto& marks = die->_is_belong_to_opponent ? warning._mark_special_list : warning._mark_regular_list;
                marks.push_back(die->_tile_position);
            }
        }
    }
    const std::size_t rivals = warning._mark_special_list.size();
    // The starting cell is in neither list of marks and counts as the player's own.
    const std::size_t own = members.size() - rivals;
    // Of four dice, three rivals announce a push and two announce another die; with one the type
    // keeps its default.
    if (members.size() >= merge_group_min_size && rivals >= own) {
        warning._merge_indication_type =
            rivals > own ? MergeIndicationType::push_from_spawn : MergeIndicationType::another_die_creation;
    }
    return warning;
}

} // namespace tw
