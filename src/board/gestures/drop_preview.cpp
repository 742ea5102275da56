/*
 * Keeps the preview of a moving tile in step with the cell under it. Strike marks are set on the
 * tiles themselves at each update, while the background marks are rebuilt only when the cell or
 * the mutation counter has changed. Clearing removes both kinds, so the next update draws the
 * background afresh even if the counter stands still.
 */
#include "board/gestures/drop_preview.h"

#include "board/board_objects_control.h"
#include "board/gestures/booster_strike.h"
#include "board/model/tile_state.h"
#include "board/mutations/merge_plan.h"
#include "board/mutations/mutation_system.h"
#include "board/tiles/tile_control.h"
#include "presentation/appearance/board_background_control.h"

#include <algorithm>

namespace tw {

void DropPreview::background_position_indication_update(IVec2 position, const TileControl& moving_tile_control) {
    const TileState& state = *moving_tile_control.get_state_for_read_only();
    // By the rule that the strike follows, and every frame: a die that ends its turn can be struck from then on,
    // though nothing on the board has changed.
    std::vector<TileControl*> struck;
    if (state.tile_value_is_booster()) {
        for (const IVec2 cell : cells_struck(_board, static_cast<BoosterType>(state._tile_int_value), position)) {
            struck.push_back(_board.board_data_tile_control_get(cell));
        }
    }
    // For a tile that is no booster the list is empty, which takes off any marks left from before.
    strike_marks_show(struck);

    BoardBackgroundControl& background = _board.background();
    const std::uint32_t changes = _board.mutation_system()._mutation_event_history.get_changes_counter();
    if (background.position_indication_internal_is_exist(position) &&
        changes == _mutation_changes_on_last_position_indication_internal) {
        return;
    }
    _mutation_changes_on_last_position_indication_internal = changes;

    // A booster merges with nothing, so its empty warning wipes the outer marks and leaves only
    // the cell itself indicated.
    const MergeWarning warning = state.tile_value_is_booster()
                                     ? MergeWarning{}
                                     : warning_regarding_merge(_board.board(), state._tile_int_value, position);
    // The replacement must come before the addition, or it would drop the regular marks.
    background.position_indication_external_replace(warning._mark_special_list, warning._merge_indication_type);
    background.position_indication_external_add(warning._mark_regular_list, MergeIndicationType::regular);
    background.position_indication_internal_replace(position, warning._merge_indication_type);
}

void DropPreview::background_position_indication_clear() {
    strike_marks_show({});
    _board.background().position_indication_internal_clear_all();
    _board.background().position_indication_external_clear_all();
}

void DropPreview::strike_marks_show(const std::vector<TileControl*>& tiles) {
    // With A and B marked and B and C wanted, A is switched off here and C on below, while B never
    // goes dark. Handles are kept because a marked tile may be destroyed between two calls.
    for (const Handle<TileControl>& marked : _marked_tiles) {
        if (!TileControl::is_destroyed(marked.get()) && std::ranges::find(tiles, marked.get()) == tiles.end()) {
            marked->strike_mark_enable(false);
        }
    }
    _marked_tiles.clear();
    for (TileControl* tile : tiles) {
        if (tile != nullptr) {
            tile->strike_mark_enable(true);
            _marked_tiles.emplace_back(tile);
        }
    }
}

} // namespace tw
