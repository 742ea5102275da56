/*
 * Exchanges two tiles chosen by two taps. The first tap stores a cell and marks its tile; the
 * second drops the mark and, if it names another cell, starts both hops and swaps the board data
 * at once. The tap queue is blocked while the tiles fly, and the landing of the second tile
 * unblocks it, requests the mutation and replays a waiting tap.
 */
#include "board/gestures/tap_swap.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/gestures/tap_queue.h"
#include "board/mutations/mutation_system.h"
#include "presentation/appearance/tiles_appearance.h"

namespace tw {

namespace {

constexpr Seconds swell_duration = 0.25s;

} // namespace

void TapSwap::tile_touched_swap(IVec2 tile_position) {
    if (!_swapping_first_touch) {
        TileControl* tile = _board.board_data_tile_control_get(tile_position);
        tile->tile_rotate_to_same({});
        TilesAppearance::tile_select(tile, true);
        _swapping_first_touch = tile_position;
        return;
    }
    // Copied out, since clear() empties the stored cell.
    const IVec2 first = *_swapping_first_touch;
    // Runs before the swap: it finds the marked tile by its cell, which would hold the other tile
    // afterwards.
    clear();
    // A second tap on the same cell ends here with the mark gone, no slide counted and no mutation
    // requested.
    if (first != tile_position) {
        tile_swap_physical(first, tile_position);
        _board._board_data.swap(first, tile_position);
        _board.slides_counter_increase();
    }
}

void TapSwap::clear() {
    if (_swapping_first_touch) {
        TilesAppearance::tile_select(_board.board_data_tile_control_get(*_swapping_first_touch), false);
        _swapping_first_touch.reset();
    }
}

void TapSwap::tile_swap_physical(IVec2 first, IVec2 second) {
    TileControl& first_tile = *_board.board_data_tile_control_get(first);
    TileControl& second_tile = *_board.board_data_tile_control_get(second);
    // Taken before the hops start, while both nodes still stand on their old cells; the callback
    // publishes this copy on landing.
    const EventTileEndMoving arrival{
        {first_tile.node().position(), second_tile.node().position()},
        {first_tile.get_current_color_by_identifier(), second_tile.get_current_color_by_identifier()}};

    _tap_queue.block();
    publish_effect<EventTileTouched>(second_tile);
    second_tile.tile_rotate_to_same({});
    first_tile.tile_rotate_to_same({});
    // Needs no callback: both hops start together and last equally long, so the other one alone
    // ends the move.
    first_tile.physical_hop(position_in_board_to_local_position(second), swell_duration, {});
    second_tile.physical_hop(position_in_board_to_local_position(first), swell_duration, [=, this] {
        // The block goes first and the replay comes last, so that a replayed tap can set a block
        // of its own that stays.
        _tap_queue.unblock();
        _board.mutation_system().mutation_request_once(MutationEvent::swap_two, std::vector{first, second});
        _board.hub().publish(arrival);
        _tap_queue.replay_next();
    });
}

} // namespace tw
