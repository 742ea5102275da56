#include "board/mutations/dice_rules.h"

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/model/die_int_value.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/dice_layout.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "engine/random.h"

#include <limits>

namespace tw {

DiceRules::DiceRules(BoardObjectsControl& board)
    : _board(board),
      _physical_mutations_soft_locker(board._board_data._board_logical_state),
      _merging_maximum_value(board.features().is_support(Feature::feature_dice_war) ? die_value_highest
                                                                                    : die_value_seven) {}

bool DiceRules::is_blocked(IVec2 position) const {
    return _board._locker->is_locked(position) || _physical_mutations_soft_locker.is_locked(position);
}

MutationResults DiceRules::mutating_action_spawn_auto() {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int32_t seed = _board.random().range(Limits::min(), Limits::max());
    DiceLayout layout{_board.board(), _board.features(), _board.difficulty_get(), _board.random()};

    std::vector<IVec2> spawned;
    for (const IVec2 position : layout.dice_merge_board_generate_spawn(seed)) {
        // The cell only looks empty: the player is sliding its die, and may yet put it back.
        if (_board._locker->is_locked(position)) {
            _board._board_data.vacate(position);
        } else {
            spawned.push_back(position);
        }
    }
    MutationEventHistory& history = _board.mutation_system()._mutation_event_history;
    if (!history.has_user_interaction()) {
        // The dice that come in before the first move are part of the board that the player is given.
        layout.break_merging_groups(spawned);
    }

    MutationResults results;
    for (const IVec2 position : spawned) {
        TileControl& die = _board.create_game_object_for_tile(_board.board().board_get_tile(position),
                                                              position_in_board_to_local_position(position));
        _board._board_data.tile_control_set(position, &die);
        die.physical_spawn();
        results._is_anything_changed = true;
    }
    if (results._is_anything_changed) {
        // Without its cells, so that a new die never becomes the origin of a merge for having just appeared.
        history.event_add(MutationEvent::spawn_auto, {});
    }
    return results;
}

} // namespace tw
