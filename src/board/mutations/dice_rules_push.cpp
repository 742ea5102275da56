// The rival's push from the spawn cells.

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/dice_rules.h"
#include "board/mutations/mutation_system.h"
#include "board/mutations/user_move_actions.h"
#include "board/tiles/tile_control.h"
#include "core/utilities/tools_order.h"

#include <algorithm>
#include <utility>

namespace tw {

namespace {

// The board takes the row first, then the column.
bool is_spawn(const BoardLogicalState& board, IVec2 position) {
    return board.spawn_get(position.y, position.x);
}

// Judges the cell as a place, not its present occupant: a cell with a die on it qualifies, since
// that die may be gone later. Locks and ownership are checked at the time of the push.
bool can_take_pushed_die(const BoardLogicalState& board, IVec2 position) {
    if (!board.is_inside_board(position) || is_spawn(board, position)) {
        return false;
    }
    const TileStatePtr state = board.board_get_tile(position);
    return TileState::tile_value_is_vacant(state) || TileState::has_face_with_data_or_blank(state);
}

} // namespace

MutationResults DiceRules::mutating_action_push_from_spawn_init() {
    // Starting from an empty list lets this run again without doubling the spawn cells.
    _spawn_push_directions.clear();
    for (const IVec2 position : _board.board().spawn_list_get()) {
        SpawnCell spawn{._position = position};
        for (const auto direction :
             {MoveDirection::right, MoveDirection::left, MoveDirection::down, MoveDirection::up}) {
            if (can_take_pushed_die(_board.board(), position + cell_offset(direction))) {
                spawn._push_directions.push_back(direction);
            }
        }
        _spawn_push_directions.push_back(std::move(spawn));
    }
    return {._is_anything_changed = true};
}

MutationResults DiceRules::mutating_action_push_from_spawn() {
    // Reported as skipped, which differs from a run that tried and found no way to push.
    if (_spawn_push_requests <= 0) {
        return {._is_skipped = true};
    }
    MutationResults results;
    for (SpawnCell* spawn : push_candidates()) {
        if (_spawn_push_requests <= 0) {
            break;
        }
        // A spawn cell pushes at most once in a run, and a failed attempt costs no request. With
        // two requests and three candidates, the loop stops after the second success.
        if (const std::optional<Push> push = can_push_die(*spawn)) {
            push_dice(spawn->_position, *push);
            results._is_anything_changed = true;
            --_spawn_push_requests;
        }
    }
    return results;
}

/// The spawn cells that hold a die, in random order but with those in line with the player's last move first.
std::vector<DiceRules::SpawnCell*> DiceRules::push_candidates() {
    std::vector<SpawnCell*> candidates;
    // The candidates point into the member list, so that list must not grow or be cleared while
    // they are in use.
    for (SpawnCell& spawn : _spawn_push_directions) {
        if (!_board._board_data.is_empty(spawn._position)) {
            candidates.push_back(&spawn);
        }
    }
    ToolsOrder::shuffle(_board.random(), candidates);

    // Taking the position also clears it, so one move steers the order of a single run.
    const std::optional<IVec2> last = std::exchange(_board.mutation_system()._last_moved_tile_position, std::nullopt);
    if (last && _board.board().is_inside_board(*last)) {
        const auto is_in_line = [&last](const SpawnCell* spawn) {
            return spawn->_position.x == last->x || spawn->_position.y == last->y;
        };
        // The partition returns the cells that are out of line, so the reversal leaves those in
        // line at the front. If B and D are in line, A B C D becomes B D A C and then B D C A.
        std::ranges::reverse(std::ranges::stable_partition(candidates, is_in_line));
    }
    return candidates;
}

std::optional<DiceRules::Push> DiceRules::can_push_die(SpawnCell& spawn) const {
    if (is_blocked(spawn._position)) {
        return std::nullopt;
    }
    // Shuffles the stored directions in place; the first one that works is taken, so no direction
    // is favoured.
    ToolsOrder::shuffle(_board.random(), spawn._push_directions);
    for (const MoveDirection direction : spawn._push_directions) {
        if (const std::optional<Push> push = can_push_along(spawn._position, cell_offset(direction))) {
            return push;
        }
    }
    return std::nullopt;
}

/// A push needs an empty cell, with nothing but the rival's dice on the way to it.
std::optional<DiceRules::Push> DiceRules::can_push_along(IVec2 spawn_position, IVec2 step) const {
    const BoardLogicalState& board = _board.board();
    // Walks outward until a cell decides; the edge of the board ends the walk at the latest. The
    // lock is tested before emptiness, so an empty cell that is still held is refused.
    for (int distance = 1;; ++distance) {
        const IVec2 position = spawn_position + step * distance;
        if (!board.is_inside_board(position) || is_spawn(board, position) || is_blocked(position)) {
            return std::nullopt;
        }
        // The distance equals the number of dice to move, the one on the spawn cell included:
        // rival dice at 1 and 2 and a gap at 3 give 3.
        if (_board._board_data.is_empty(position)) {
            return Push{._step = step, ._dice_amount = distance};
        }
        if (!board.board_get_tile(position)->_is_belong_to_opponent) {
            return std::nullopt;
        }
    }
}

void DiceRules::push_dice(IVec2 spawn_position, const Push& push) {
    std::vector<IVec2> changed;
    // Works from the far end so that each target is already empty. For an amount of 3, the die at
    // 2 goes to 3, the one at 1 to 2, and the spawn's to 1. The other way round, a die would be
    // put onto one that has not moved yet.
    for (int distance = push._dice_amount; distance > 0; --distance) {
        const IVec2 target = spawn_position + push._step * distance;
        push_die(target - push._step, target);
        changed.push_back(target);
    }
    // The spawn cell belongs to the changed cells too, since its die has left it.
    changed.push_back(spawn_position);
    _board.mutation_system()._mutation_event_history.event_add(MutationEvent::push_from_spawn, std::move(changed));
}

void DiceRules::push_die(IVec2 from, IVec2 to) {
    TileControl& die = *_board.board_data_tile_control_get(from);
    // The same lock value is kept for the release after the slide. It names the target cell, not
    // the one being left.
    const LockReference lock{to, LocksOwners::mutation_push_from_spawn_physical,
                             die.get_state_for_read_only()->_tile_int_value};
    _board._locker->lock_if_can(lock, true);
    // The board's data moves at once and the slide only follows it, so the next die of the row
    // finds this cell free.
    _board._board_data.vacate(from);
    _board._board_data.put(to, die);
    physical_slide(_board, die, to, false, [&board = _board, &die, locker = _board._locker, lock] {
        // Off the spawn cell it wears another mark.
        die.change_appearance();
        // Asks for another pass only when this lock was still there to release.
        if (locker->unlock(lock)) {
            board.mutation_system().mutator_collector_scheduler();
        }
    });
}

} // namespace tw
