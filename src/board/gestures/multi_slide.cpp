/*
 * Runs one slide as a routine: it waits for the tile's cell, takes the tile off the logical board,
 * follows the finger frame by frame and hands the tile to the mutation system at the end. The
 * slide's state exists only from the taking to the letting go, and the steps between rely on it. A
 * release merely sets a flag that the routine reads on its next pass, whereas abandoning stops the
 * routine and tidies up itself.
 */
#include "board/gestures/multi_slide.h"

#include "board/board_objects_control.h"
#include "board/feedback/board_events.h"
#include "board/gestures/drop_preview.h"
#include "board/gestures/finger_offset.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/mutation_system.h"
#include "core/components.h"
#include "presentation/appearance/tiles_appearance.h"

#include <algorithm>

namespace tw {

namespace {

constexpr Seconds wait_interval = 0.1s;
constexpr Seconds wait_limit = 1.3s;
constexpr float lead_in_frames = 1.5F;

} // namespace

void MultiSlide::start(TileControl& tile_control) {
    // Ends the earlier slide while the handle still names its tile, so this must precede the
    // assignment below.
    abandon();
    _tile_control = &tile_control;
    _is_need_to_release = false;
    _board.start_routine(tile_multi_slide_run(), _routine);
}

void MultiSlide::release(const TileControl& tile_control) {
    if (_tile_control == &tile_control) {
        _is_need_to_release = true;
    }
}

void MultiSlide::abandon() {
    // Stopped first, so that the routine cannot resume after its slide is gone.
    _routine.stop();
    if (_slide) {
        TilesAppearance::tile_select(_tile_control.get(), false);
        let_go();
    }
}

Routine MultiSlide::tile_multi_slide_run() {
    // Read before any waiting, so that the touch effect appears where the finger came down.
    const Vec3 touch_point = _tile_control->tile_get_world_position_from_cursor_on_plane(0, Vec2{0.0F});
    const Duration pressed_at = _board.clock().elapsed();
    while (is_held() && _board._locker->is_locked(_tile_control->position_in_board())) {
        co_await wait_real(wait_interval);
        // Checked before the lock is looked at again, so a cell that comes free during the last
        // wait is too late. Nothing has been taken yet, and there is nothing to undo.
        if (_board.clock().elapsed() - pressed_at >= wait_limit) {
            co_return;
        }
    }
    if (!is_held()) {
        co_return;
    }

    take_tile(touch_point);
    while (is_held()) {
        follow_finger();
        co_await next_frame();
    }
    if (TileControl::is_destroyed(_tile_control.get())) {
        let_go();
    } else {
        // Also reached when the tile has become immovable under the finger, not only on release.
        settle();
    }
}

/// The finger is down, on a tile that is still the player's to move.
bool MultiSlide::is_held() const {
    // Destruction is tested before the tile's state is read below.
    if (_is_need_to_release || TileControl::is_destroyed(_tile_control.get())) {
        return false;
    }
    const TileState& state = *_tile_control->get_state_for_read_only();
    return !state._is_immovable && state.is_draggable();
}

void MultiSlide::take_tile(Vec3 touch_point) {
    const IVec2 position = _tile_control->position_in_board();
    // Must exist before the cells are locked, since it holds the lock group. The cell is then
    // locked before it is vacated, so that it is never both empty and unlocked.
    _slide = Slide{._desired_position_in_board = position};
    lock_cells({position});
    TilesAppearance::tile_select(_tile_control.get(), true);
    publish_effect<EventTileTouched>(*_tile_control, touch_point);
    _board.slides_counter_increase();
    _board._board_data.vacate(position);
}

void MultiSlide::follow_finger() {
    Node& node = _tile_control->node();
    const Vec2 offset = when_dragging_offset_from_tile_center_in_pixels(*_board.components()._screen_info, true);
    const Vec3 finger = _tile_control->tile_get_world_position_from_cursor_on_plane(0, offset);
    const Vec3 aim = _slide->_touches.follow(node.position(), finger, lead_in_frames);
    _slide->_touches.touch(finger);

    // The base comes from where the tile is, not from the finger, so a fast finger cannot make it
    // jump over cells.
    const IVec2 base = from_board_offset_in_world_units_to_tile_position_rounded(node.local_position());
    const std::optional<Step> step =
        tile_multi_slide_handle_physical_slide(base, _board.world_position_to_board_local(aim));
    // With no open way the tile, its locks and the preview stay as they were.
    if (!step) {
        return;
    }
    node.set_local_position(step->_local_position);
    // The group is rebuilt at each step: a tile that passes from (2, 2) to (3, 2) and heads on
    // gives up the first cell and locks (3, 2) and (4, 2).
    unlock_cells();
    lock_cells({base, step->_next});
    _slide->_desired_position_in_board = step->_next;
    if (const std::optional<IVec2> position = find_position_to_release()) {
        _drop_preview.background_position_indication_update(*position, *_tile_control);
    }
}

/// The cells stay locked, now in the scheduler's name, until it has slid the tile home.
void MultiSlide::settle() {
    // Settled before letting go, which resets the slide that both choices are read from.
    const IVec2 target = find_position_to_release().value_or(_slide->_desired_position_in_board);
    LockGroup settling = _slide->_locked_group_moving_on;
    for (LockReference& reference : settling._lock_references) {
        reference._lock_info._owner = LocksOwners::mutation_slide_one;
    }
    // The old locks go before the copied group is locked under its new owner.
    let_go();
    if (!_board._locker->lock_if_can(settling)) {
        log::error("Multi Slide, single_slide_locker_lock, could not lock all for released single slide.");
    }
    // Everything is captured by value, because this object may be on another slide by the time the
    // tile arrives.
    const auto on_arrival = [locker = _board._locker, settling, tile = _tile_control] {
        if (!locker->unlock(settling)) {
            log::error("Multi Slide, single_slide_locker_unlock, not all unlocked.");
        }
        TilesAppearance::tile_select(tile.get(), false);
    };
    _board.mutation_system().mutation_request(
        {._mutation_event = MutationEvent::slide_one,
         ._references_for_mutation = {{_tile_control, BoardLogicalState::_invalid_position_in_board},
                                      {nullptr, target}},
         ._callback_after_mutation_run = on_arrival});
}

void MultiSlide::let_go() {
    _drop_preview.background_position_indication_clear();
    unlock_cells();
    // Comes last, as unlocking reads the group inside the slide.
    _slide.reset();
}

/// The tile is off the board, so a cell that holds anything holds another tile, even the one that it came from.
bool MultiSlide::is_free(IVec2 position) const {
    const BoardLogicalState& board = _board.board();
    // Locks of the multi slide itself do not count, so the cells it holds remain open to it.
    return board.is_inside_board(position) && _board._board_data.is_empty(position) &&
           !board.spawn_get(position.y, position.x) &&
           !_board._locker->is_locked_by_other(position, LocksOwners::user_multi_slide);
}

/// Goes the open way on which the cursor lies farthest from the base, by one cell at most.
std::optional<MultiSlide::Step> MultiSlide::tile_multi_slide_handle_physical_slide(IVec2 base,
                                                                                   Vec3 cursor_in_board) const {
    const Vec3 base_position = position_in_board_to_local_position(base);
    std::optional<Step> step;
    float longest = 0.0F;
    for (const MoveDirection direction : move_directions_without_stay_list) {
        const IVec2 next = base + cell_offset(direction);
        const Vec3 heading = position_in_board_to_local_position(cell_offset(direction)) / tile_pitch;
        // A cursor 0.7 of a pitch to the right and 0.3 up moves the tile 0.7 to the right, or 0.3
        // up if the right is blocked. At 1.4 the tile stops at one full pitch.
        const float distance = std::min(glm::dot(cursor_in_board - base_position, heading), tile_pitch);
        // Starting from zero rules out ways that lead away from the cursor, and a tie stays with
        // the direction listed first.
        if (distance > longest && is_free(next)) {
            longest = distance;
            step = Step{._next = next, ._local_position = base_position + heading * distance};
        }
    }
    return step;
}

std::optional<IVec2> MultiSlide::find_position_to_release() {
    const auto cells =
        from_board_offset_in_world_units_to_tile_position_exact(_board.board(), _tile_control->node().local_position());
    // This is no mere query: each call feeds the momentum, once per step of the tile and once more
    // on settling. A cell that is not free gives no answer, and settling then falls back to the
    // last desired cell.
    const std::optional<IVec2> position =
        _slide->_momentum.settle_cell(cells, _slide->_touches.calculate_average_velocity_from_position());
    return position && is_free(*position) ? position : std::nullopt;
}

void MultiSlide::lock_cells(std::initializer_list<IVec2> positions) {
    const int token = _tile_control->get_state_for_read_only()->_tile_int_value;
    for (const IVec2 position : positions) {
        _slide->_locked_group_moving_on.add({position, LocksOwners::user_multi_slide, token});
    }
    if (!_board._locker->lock_if_can(_slide->_locked_group_moving_on)) {
        // A failed lock is only logged, and the slide goes on.
        log::error("Multi Slide, could not lock all while sliding.");
    }
}

void MultiSlide::unlock_cells() {
    if (!_board._locker->unlock(_slide->_locked_group_moving_on)) {
        log::error("Multi Slide, multi_slide_locker_moving_on_unlock, not all unlocked.");
    }
    // Cleared even if unlocking failed, so that the next step starts from an empty group.
    _slide->_locked_group_moving_on.clear();
}

} // namespace tw
