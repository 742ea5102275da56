/*
 * Runs a drag as a routine that moves the tile once a frame and marks the cell where it would
 * land. start() stores the tile and launches the routine, release() merely raises a flag that the
 * loop reads, and abandon() stops the routine without a drop. The normal end clears the marks
 * first and then hands the tile to drop_tile().
 */
#include "board/gestures/tile_drag.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/feedback/word_highlight.h"
#include "board/gestures/drop_preview.h"
#include "board/gestures/finger_offset.h"
#include "board/gestures/tile_drop.h"
#include "board/gestures/touches_to_force.h"
#include "core/components.h"

namespace tw {

namespace {

/// In thicknesses of a tile above the board.
constexpr int dragging_level = 1;
// If the finger moves 10 units a frame, the tile aims 8 units ahead of it.
constexpr float lead_in_frames = 0.8F;
constexpr Seconds word_blink_duration = 2s;

} // namespace

void TileDrag::start(TileControl& tile_control) {
    // Set first, because point_above_finger() and the routine read it.
    _tile_control = &tile_control;
    // A flag left over from the previous drag would end the new loop before its first step.
    _is_need_to_release = false;
    publish_effect<EventTileTouched>(tile_control, point_above_finger());
    highlight_word_background_from_tile_start(_board, tile_control, false, word_blink_duration);
    // Counted at the lift, so a tile put back on its own cell has also used a slide.
    _board.slides_counter_increase();
    _board.start_routine(tile_dragging_run(), _routine);
}

void TileDrag::release(const TileControl& tile_control) {
    if (_tile_control == &tile_control) {
        _is_need_to_release = true;
    }
}

void TileDrag::abandon() {
    if (is_dragging()) {
        // A stopped routine does not reach its own cleanup, so the marks are cleared here.
        _routine.stop();
        end_indications();
    }
}

Routine TileDrag::tile_dragging_run() {
    TouchesToForce touches;
    // Tested again after every wait, since the tile may be destroyed between two frames.
    while (!_is_need_to_release && !TileControl::is_destroyed(_tile_control.get())) {
        const Vec3 point = point_above_finger();
        Node& node = _tile_control->node();
        // Uses the speed from earlier frames, as this frame's point is recorded just below; in the
        // first frame the lead is therefore zero.
        node.set_position(touches.follow(node.position(), point, lead_in_frames));
        touches.touch(point);
        show_drop_cell(point);
        co_await next_frame();
    }
    end_indications();
    // The loop also ends when the tile is destroyed, and then there is nothing to drop.
    if (!TileControl::is_destroyed(_tile_control.get())) {
        // Drops at the finger's present point, not at the node's position, which trails behind it.
        drop_tile(_board, *_tile_control, point_above_finger());
    }
}

Vec3 TileDrag::point_above_finger() const {
    const Vec2 offset = when_dragging_offset_from_tile_center_in_pixels(*_board.components()._screen_info, false);
    return _tile_control->tile_get_world_position_from_cursor_on_plane(dragging_level, offset);
}

void TileDrag::show_drop_cell(Vec3 point) const {
    // The same search that drop_tile() uses, so the mark agrees with the landing for the same
    // point and board.
    if (const std::optional<IVec2> cell = find_drop_cell(_board, *_tile_control, point)) {
        _drop_preview.background_position_indication_update(*cell, *_tile_control);
    } else {
        _drop_preview.background_position_indication_clear();
    }
}

void TileDrag::end_indications() const {
    _drop_preview.background_position_indication_clear();
    if (_tile_control) {
        highlight_word_background_from_tile_end(_board, *_tile_control);
    }
}

} // namespace tw
