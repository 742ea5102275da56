/*
 * Handles a tap that shifts a run of tiles by one cell. The board model names the run and its
 * direction, then each tile starts its hop and its cells are swapped in the board data in the same
 * pass. Objects therefore lag behind the data until they land. The tap queue stays blocked from
 * the tap until the touched tile arrives, whose callback requests the mutation and replays a
 * waiting tap.
 */
#include "board/gestures/tap_slide.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/gestures/tap_queue.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/mutation_system.h"
#include "board/tiles/tile_eases.h"

namespace tw {

namespace {

constexpr Seconds swell_duration = 0.2s;

} // namespace

bool TapSlide::tile_touched_slide(IVec2 tile_position) {
    const std::optional<TileRun> run =
        _board.board().tile_check_can_move_multiple_horizontally_or_vertically_and_get_movable_tiles(tile_position);
    if (!run) {
        return false;
    }
    // Comes after the early return, because a refused tap starts no hop that could lift the block
    // again.
    _tap_queue.block(tile_position);
    // Drawn once for the whole run, so that its tiles turn with the same ease.
    const Ease rotation_ease = rotation_random_ease(_board.random());
    for (const IVec2 position : run->_tiles) {
        const IVec2 target = position + cell_offset(run->_move_direction);
        // Must precede the swap, since the tile is looked up by the cell it is about to leave.
        tile_move_physical(position, target, position == tile_position, rotation_ease);
        _board._board_data.swap(position, target);
        // Counts tiles, not taps: a run of three adds three slides.
        _board.slides_counter_increase();
    }
    return true;
}

void TapSlide::tile_move_physical(IVec2 tile_position, IVec2 target, bool is_tile_touched, Ease rotation_ease) {
    TileControl& tile = *_board.board_data_tile_control_get(tile_position);
    if (is_tile_touched) {
        publish_effect<EventTileTouched>(tile);
    }
    tile.tile_rotate_to_same({._ease = rotation_ease});

    // Read now and captured by value, so the arrival event carries the colour the tile had at
    // take-off.
    const Color color = tile.get_current_color_by_identifier();
    tile.physical_hop(position_in_board_to_local_position(target), swell_duration, [=, this] {
        publish_effect<EventTileEndMoving>(_board.hub(), _board.position_in_board_to_world_position(target), color);
        if (is_tile_touched) {
            // Unblocks before the replay, because a replayed tap may block the queue again and a
            // later unblock would lift that new block.
            _tap_queue.unblock();
            _board.mutation_system().mutation_request_once(MutationEvent::manual_slide, std::vector{target});
            _tap_queue.replay_next();
        }
    });
}

} // namespace tw
