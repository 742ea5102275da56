/*
 * Routes each press on a tile to one kind of move. Games built for sliding or swapping go through
 * tile_touched, where the queue holds back taps while a move runs; the others start a drag, a
 * multi slide or a glide. A release is passed to both the drag and the multi slide.
 */
#include "board/gestures/board_gestures.h"

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "presentation/appearance/indication_frames.h"

namespace tw {

// The queue's callback captures this object, so it must stay at its address. The queue and the
// preview are declared before the gestures that take references to them.
BoardGestures::BoardGestures(BoardObjectsControl& board)
    : _board(board),
      _tap_queue([this](IVec2 position) { tile_touched(position); }),
      _tap_slide(board, _tap_queue),
      _tap_swap(board, _tap_queue),
      _drop_preview(board),
      _drag(board, _drop_preview),
      _multi_slide(board, _drop_preview),
      _glide(board) {}

void BoardGestures::tile_on_mouse_down(TileControl& tile_control) {
    if (_board.is_valid_solution() || !tile_control.get_state_for_read_only()->can_be_moved()) {
        return;
    }
    const Features& features = _board.features();
    if (features.is_support_any({Feature::build_for_sliding, Feature::build_for_swapping})) {
        tile_touched(tile_control.position_in_board());
        return;
    }

    const bool is_outside = tile_control.is_outside();
    const bool asks_for_drag =
        features.is_support(is_outside ? Feature::dragging_add_to_board : Feature::dragging_remove_from_board);
    if (asks_for_drag && !_drag.is_dragging()) {
        _drag.start(tile_control);
        return;
    }
    const bool asks_for_multi_slide = !is_outside && features.is_support(Feature::feature_multi_slide);
    // Read before a multi slide is started below, so that the new slide does not count as busy. A
    // wanted drag that gets this far has found another one running.
    const bool is_busy = asks_for_drag || (asks_for_multi_slide && _multi_slide.is_dragging());
    if (asks_for_multi_slide && !_multi_slide.is_dragging()) {
        _multi_slide.start(tile_control);
    } else if (features.is_support(Feature::input_single_touch_assisted)) {
        _glide.tile_touched(tile_control);
    }
    if (is_busy) {
        tile_control.indication_frames().blink_color(colors::red);
    }
}

void BoardGestures::tile_on_mouse_up(const TileControl& tile_control) {
    _drag.release(tile_control);
    _multi_slide.release(tile_control);
}

void BoardGestures::tile_touched(IVec2 tile_position) {
    // A replayed tap arrives later than it was made, so the board is checked again here.
    if (!_board.has_board() || _board.is_valid_solution() || !_board.board().is_inside_board(tile_position)) {
        return;
    }
    // The queue is asked first: a tap made during a move is kept whatever its cell holds now, and
    // the tile is judged at the replay.
    if (_tap_queue.reserve_if_blocked(tile_position) ||
        !TileState::can_be_moved(_board.board().board_get_tile(tile_position))) {
        return;
    }
    const Features& features = _board.features();
    const bool has_slid =
        features.is_support(Feature::build_for_sliding) && _tap_slide.tile_touched_slide(tile_position);
    if (!has_slid && features.is_support(Feature::build_for_swapping)) {
        _tap_swap.tile_touched_swap(tile_position);
    }
}

void BoardGestures::game_over() {
    _tap_swap.clear();
    _drag.abandon();
    _multi_slide.abandon();
}

void BoardGestures::clear() {
    // With the queue emptied first, a replay asked for while the gestures end finds nothing.
    _tap_queue.clear();
    game_over();
}

} // namespace tw
