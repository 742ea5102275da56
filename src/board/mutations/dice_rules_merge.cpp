// The merge of three or more touching dice.

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/feedback/board_feedback.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/dice_rules.h"
#include "board/mutations/merge_plan.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/merging_groups.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tw {

namespace {

// A risen die keeps its soft lock for this long, so it cannot join another merge before its turn
// ends.
constexpr Seconds turn_duration = 2s;

} // namespace

MutationResults DiceRules::mutating_action_for_merge_auto_three() {
    const std::vector<IVec2> group = find_largest_free_group();
    if (group.empty()) {
        return {};
    }
    const int size = static_cast<int>(group.size());
    // Counted before a die changes: evolve sets the rival's flag and remove_dice empties cells,
    // and both would falsify the count.
    const int rivals = score_group(group);
    const int own = size - rivals;
    // Takes a strict majority: two rivals among three dice earn a push, two among four do not.
    if (rivals > own) {
        ++_spawn_push_requests;
    }

    // Taken before the merge restyles any die.
    const Color first_color = _board.board_data_tile_control_get(group.front())->get_current_color_by_identifier();
    // The history is read before this merge adds its own event for the same cells. If it knows no
    // recent change in the group, the first cell becomes the origin.
    MutationEventHistory& history = _board.mutation_system()._mutation_event_history;
    const std::vector<IVec2> recent = history.find_most_recent_changed_positions_since_last_user_interaction(group);
    const IVec2 origin = recent.empty() ? group.front() : recent.front();
    if (size > merge_group_min_size) {
        publish_big_merge(*_board.board_data_tile_control_get(origin), first_color, size);
    }

    MergePlan plan = plan_merge(_board.board(), group, origin);
    // Against a rival, the player keeps one die fewer than went in; the rest of what rises is the rival's.
    const bool is_contested =
        rivals > 0 && _board.features().is_support_any({Feature::feature_dice_war, Feature::build_flavor_nebbin});
    // With three own and two rival dice, three cells evolve: indices 0 and 1 stay the player's,
    // and index 2, which is own - 1, goes to the rival. With one own and two rival dice the single
    // risen die is the rival's.
    for (int index = 0; const IVec2 position : plan._evolving) {
        // A die at the maximum cannot rise, so it leaves with the others. Appending to the removed
        // list is fine here because the loop walks the evolving one.
        if (_board.board().board_get_tile(position)->_tile_int_value >= _merging_maximum_value) {
            plan._removed.push_back(position);
        } else {
            evolve(position, is_contested && index >= own - 1);
        }
        ++index;
    }
    remove_dice(plan._removed);
    history.event_add(MutationEvent::merge_three_auto, group);
    return {._is_anything_changed = true};
}

std::vector<IVec2> DiceRules::find_largest_free_group() const {
    const auto is_taken = [this](IVec2 position) { return is_blocked(position); };
    std::vector<IVec2> largest;
    for (std::vector<IVec2>& group : merging_groups(_board.board())) {
        // One blocked die rules out its whole group. With sizes 3, 5 and 4 and a lock in the
        // second, the answer is the group of 4; among equal sizes the first found stays.
        if (group.size() > largest.size() && std::ranges::none_of(group, is_taken)) {
            largest = std::move(group);
        }
    }
    return largest;
}

int DiceRules::score_group(const std::vector<IVec2>& group) const {
    // Without point counting no rivals are reported, so a merge neither earns a push nor gives a
    // die to the rival.
    if (!_board.features().is_support(Feature::feature_count_points)) {
        return 0;
    }
    int rivals = 0;
    for (const IVec2 position : group) {
        _board.feedback().score_for_tile(position);
        rivals += _board.board().board_get_tile(position)->_is_belong_to_opponent ? 1 : 0;
    }
    return rivals;
}

void DiceRules::evolve(IVec2 position, bool is_for_opponent) {
    TileControl& die = *_board.board_data_tile_control_get(position);
    // The change goes into a copy, because the old state may be shared with others that must keep
    // their value.
    const auto state = std::make_shared<TileState>(*die.get_state_for_read_only());
    // The increment comes before the conversion, so number and text stay in step: 3 becomes 4 and
    // "4".
    state->_tile_value = std::to_string(++state->_tile_int_value);
    if (is_for_opponent) {
        state->_is_belong_to_opponent = true;
        state->_is_immovable = true;
    }
    die.change_tile_state(state);
    _board._board_data.put(position, die);

    const LockReference lock{position, LocksOwners::mutation_merge_three_auto_physical, state->_tile_int_value};
    _physical_mutations_soft_locker.lock_if_can(lock, true);
    // The weak reference lets the rules end while the die still turns; the callback then does
    // nothing. It needs the rules to be owned by a shared pointer. Another pass is requested only
    // if this lock was really released.
    die.die_rotate_to_fast(turn_duration, [weak_rules = weak_from_this(), lock] {
        const auto rules = weak_rules.lock();
        if (rules && rules->_physical_mutations_soft_locker.unlock(lock)) {
            rules->_board.mutation_system().mutator_collector_scheduler();
        }
    });
}

void DiceRules::remove_dice(const std::vector<IVec2>& positions) const {
    EventTileDestroy event{std::vector<Vec3>{}, {}};
    // Position and colour are read while the die still exists, and are added in pairs so that
    // equal indices in the two lists belong to one die.
    for (const IVec2 position : positions) {
        TileControl* die = _board.board_data_tile_control_get(position);
        event._positions.push_back(die->node().position());
        event._color.push_back(die->get_current_color_by_identifier());
        _board._board_data.vacate(position);
        TileControl::destroy(die);
    }
    _board.hub().publish(event);
}

} // namespace tw
