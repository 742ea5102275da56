/*
 * Carries out the player's moves for MutationSystem. For gestures that have already changed the
 * board, mutating_action_for_update() only records the move; mutating_action_for_slide_one() also
 * changes the board data and starts the animation. The slide reports its end through the shared
 * results, which the system polls until the tile has arrived.
 */
#include "board/mutations/user_move_actions.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/mutation_system.h"
#include "board/tiles/tile_control.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr Seconds touched_slide_duration = 0.4s;
constexpr Seconds pushed_slide_duration = 0.9s;

std::vector<IVec2> references_to_positions_on_board(const BoardLogicalState& board,
                                                    const ReferencesForMutation& references) {
    std::vector<IVec2> positions;
    for (const TileReference& reference : references) {
        if (board.is_inside_board(reference.get_position())) {
            positions.push_back(reference.get_position());
        }
    }
    return positions;
}

} // namespace

MutationResults mutating_action_for_update(BoardObjectsControl& board, const MutationRequestData& request) {
    MutationSystem& system = board.mutation_system();
    const MutationEvent event = request._mutation_event;
    const ReferencesForMutation& references = request._references_for_mutation;
    // Swaps and removals leave the last moved cell as it was. Other events need at least one
    // reference, or at() throws.
    if (event != MutationEvent::swap_two && event != MutationEvent::remove_by_drawer) {
        system._last_moved_tile_position = references.at(0)._position_in_board;
    }
    system._mutation_event_history.event_add(event, references_to_positions_on_board(board.board(), references));
    return {._is_anything_changed = true};
}

void mutating_action_for_slide_one(BoardObjectsControl& board, const MutationRequestData& request,
                                   const std::shared_ptr<MutationResults>& results) {
    const ReferencesForMutation& references = request._references_for_mutation;
    // The untouched results report no change and do not block, so such a request costs one frame
    // and leaves the board alone.
    if (references.size() != 2 || TileControl::is_destroyed(references.front()._tile_control.get())) {
        return;
    }
    MutationSystem& system = board.mutation_system();
    // Recorded before the board data changes, because the positions are asked of the live tiles.
    system._mutation_event_history.event_add(MutationEvent::slide_one,
                                             references_to_positions_on_board(board.board(), references));

    TileControl& tile = *references.front()._tile_control;
    const IVec2 origin = references.front()._position_in_board;
    const IVec2 target = references.back()._position_in_board;
    if (board.board().is_inside_board(origin)) {
        board._board_data.vacate(origin);
    }
    board._board_data.put(target, tile);
    system._last_moved_tile_position = target;

    *results = {._is_done_blocking_others = false, ._is_anything_changed = true};
    // The results must be written before this call: a tile already in place calls back at once,
    // and writing them afterwards would reset the flag and leave the system waiting for ever.
    physical_slide(board, tile, target, true, [results] { results->_is_done_blocking_others = true; });
}

void physical_slide(const BoardObjectsControl& board, TileControl& tile_control, IVec2 target, bool is_tile_touched,
                    Callback callback_on_move_done) {
    const Vec3 target_position = position_in_board_to_local_position(target);
    const Vec3 way = target_position - tile_control.node().local_position();
    const float cells = (std::abs(way.x) + std::abs(way.y)) / tile_pitch;
    // Half a cell takes 0.2 s for a touched tile and 0.45 s for a pushed one; three cells take the
    // same 0.4 s or 0.9 s as one.
    const Seconds duration = (is_tile_touched ? touched_slide_duration : pushed_slide_duration) * std::min(cells, 1.0F);

    // The colour is read now, so the arrival does not need the tile; the board is held by
    // reference and must outlive the animation.
    auto arrive = [&board, target, color = tile_control.get_current_color_by_identifier(),
                   done = std::move(callback_on_move_done)] {
        publish_effect<EventTileEndMoving>(board.hub(), board.position_in_board_to_world_position(target), color);
        done();
    };
    if (duration == 0s) {
        arrive();
    } else {
        tile_control.physical_slide(target_position, duration, std::move(arrive));
    }
}

} // namespace tw
