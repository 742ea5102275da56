/*
 * Sends single tiles flying between the board and the outside list, for a player's tap or to put a
 * letter right. Both directions change the logical board and request the mutation at take-off, and
 * leave the landing effects to a callback. A tile flying in also holds a lock on its cell until it
 * lands. put_one_in_right_place() builds on the same two glides, while the mass move at the end
 * animates nodes without touching the board data.
 */
#include "board/gestures/tile_glide.h"

#include "board/board_objects_control.h"
#include "board/building/look_identifiers.h"
#include "board/feedback/board_events.h"
#include "board/feedback/board_feedback.h"
#include "board/feedback/word_highlight.h"
#include "board/model/board_locker.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/solution_verifier.h"
#include "engine/tween/tweens.h"
#include "presentation/appearance/indication_frames.h"
#include "presentation/appearance/tiles_appearance.h"

#include <algorithm>

namespace tw {

namespace {

constexpr Seconds glide_duration = 0.6s;
constexpr Seconds word_blink_duration = 1.5s;
constexpr Seconds left_board_blink_duration = 1s;
constexpr Seconds closing_half_duration = 0.5s;

void show_landing(TileControl& tile) {
    publish_effect<EventTileEndMoving>(tile);
    tile.tile_rotate_to_same({});
    tile.indication_frames().blink_color(color_sky_blue);
}

} // namespace

bool TileGlide::tile_touched(TileControl& tile_control) {
    // A tile still in flight is locked, so tapping it again neither publishes an event nor counts
    // a slide.
    if (tile_control.lock_for_touch_is_locked()) {
        return false;
    }
    publish_effect<EventTileTouched>(tile_control,
                                     tile_control.tile_get_world_position_from_cursor_on_plane(0, Vec2{0.0F}));
    // Counted before the outcome is known, so a letter that finds no room still uses a slide.
    _board.slides_counter_increase();
    if (!tile_control.is_outside()) {
        return glide_out(tile_control, true);
    }
    // Reached by outside tiles alone; the search starts from the tile's cell in the solution and
    // takes only empty cells.
    const std::optional<IVec2> position = _board.look_identifiers().crossword().word_find_minimum_with_criteria(
        tile_control.get_state_for_read_only()->_position_in_solution,
        [this](IVec2 cell) { return _board._board_data.is_empty(cell); });
    if (position && glide_in(tile_control, *position)) {
        return true;
    }
    // The blinking word shows the player why the letter stays: it has no room for it.
    highlight_word_background_from_tile_start(_board, tile_control, true, word_blink_duration);
    return false;
}

bool TileGlide::glide_out(TileControl& tile, bool is_vfx_on_release) {
    if (!tile.position_in_outside_list()) {
        return false;
    }
    // Read before the logical update takes the tile off the board, because the mutation request
    // below needs the cell it left.
    const IVec2 position = tile.position_in_board();
    _board.tile_logical_update_from_inside_to_outside(tile);
    highlight_word_background_from_tile_start(_board, tile, true, word_blink_duration);
    // The tile takes no touch on the way, and its place may move meanwhile.
    tile.glide_to_position_in_outside_list(glide_duration, [&tile, is_vfx_on_release] {
        // False when put_one_in_right_place() clears a misplaced letter away, which then lands
        // without effects.
        if (is_vfx_on_release) {
            show_landing(tile);
            tile.indication_enable(IndicationType::inner, false, colors::white);
        }
    });
    TilesAppearance::tile_indication_blink(&tile, IndicationType::inner, true, color_bad, 1, left_board_blink_duration);
    _board.mutation_system().mutation_request_once(MutationEvent::inside_and_outside_swap_single,
                                                   std::vector{position});
    return true;
}

bool TileGlide::glide_in(TileControl& tile, IVec2 position) {
    // One copy serves both lock and unlock, since the locker throws when a cell is released with
    // different lock info.
    const LockReference lock{position, LocksOwners::user_single_touch_assisted,
                             tile.get_state_for_read_only()->_tile_int_value};
    // Emptiness is tested first: a lock taken on an occupied cell would outlive the refusal, as
    // nothing would release it.
    if (!_board._board_data.is_empty(position) || !_board._locker->lock_if_can(lock)) {
        return false;
    }
    _board.tile_logical_update_from_outside_to_inside(tile, position);
    score_if_right(tile, position);
    // The lock is captured by value because this call has long returned at landing. The tile is
    // captured by reference and must outlive the flight.
    fly(tile, position_in_board_to_local_position(position), [&tile, locker = _board._locker, lock] {
        show_landing(tile);
        locker->unlock(lock);
    });
    // Requested at take-off, while the cell is still locked for the rest of the flight.
    _board.mutation_system().mutation_request_once(MutationEvent::inside_and_outside_swap_single,
                                                   std::vector{position});
    return true;
}

void TileGlide::fly(TileControl& tile, Vec3 target, Callback on_landed) const {
    // Held until the end of the landing callback below, so a tap in between is turned away by
    // tile_touched().
    tile.lock_for_touch_lock();
    highlight_word_background_from_tile_start(_board, tile, true, word_blink_duration);
    tile.physical_glide(target, glide_duration, [&tile, on_landed = std::move(on_landed)] {
        // Runs before the touch lock is lifted, so the cell is unlocked and the effects shown
        // before the tile can be tapped again.
        on_landed();
        tile.lock_for_touch_unlock();
    });
}

void TileGlide::score_if_right(TileControl& tile, IVec2 position) const {
    // The flag stays set, so a letter taken out and put back does not score twice.
    if (!tile._is_score_already_added && has_value_of_solution(tile, position)) {
        tile._is_score_already_added = true;
        _board.feedback().score_change(position, tile, 1);
    }
}

bool TileGlide::has_value_of_solution(const TileControl& tile, IVec2 position) const {
    const TileStatePtr proper = _board.feedback().solution_verifier().get_proper_solution().board_get_tile(position);
    // Compares values, not identities: if the solution has the same letter on two cells, either
    // tile is right on both. A cell without a tile in the solution gives false.
    return proper && proper->_tile_value == tile.get_state_for_read_only()->_tile_value;
}

bool TileGlide::put_one_in_right_place() {
    // With no letter outside, a misplaced one leaves the board first, which is already a move.
    const bool is_moved_out = _board._outside_tiles_list.empty();
    if (is_moved_out) {
        TileControl* misplaced = find_misplaced_letter();
        // Gives up when no letter is misplaced or when the one found has no place in the outside
        // list.
        if (misplaced == nullptr || !glide_out(*misplaced, false)) {
            return false;
        }
    }
    // A copy, since a glide changes the list.
    const std::vector<TileData> outside = _board._outside_tiles_list;
    // The first pass displaces nothing, so a letter whose cell is free goes before one that would
    // have to push another out.
    for (const TileData& entry : outside) {
        if (glide_from_outside_inside_if_can(*entry._tile_control, false)) {
            return true;
        }
    }
    // Only now may the first letter evict an occupant. Even if it cannot glide, a letter moved out
    // above already counts as a move.
    return glide_from_outside_inside_if_can(*outside.front()._tile_control, true) || is_moved_out;
}

bool TileGlide::glide_from_outside_inside_if_can(TileControl& tile, bool allow_replace) {
    const TileState& state = *tile.get_state_for_read_only();
    IVec2 target = state._position_in_solution;
    if (!_board.board().is_inside_board(target)) {
        return false;
    }
    // A twin that stands on this tile's cell is right there, so this one takes the twin's.
    if (const TileStatePtr other = _board.board().board_get_tile(target);
        other && !other->tile_value_is_vacant() && other->_tile_value == state._tile_value) {
        // For example, a tile belongs on (2, 1), but a twin that belongs on (4, 1) stands there:
        // this tile then heads for (4, 1).
        target = other->_position_in_solution;
    }
    TileControl* occupant = _board.board_data_tile_control_get(target);
    // The order of the tests matters: nothing is evicted without permission. Glide_out() frees the
    // cell in the board data at once, so the glide_in() below can find it empty while the occupant
    // is still flying.
    const bool is_replaced = occupant != nullptr && allow_replace && glide_out(*occupant, true);
    // The glide is tried even after an eviction; should it be refused, the evicted tile still
    // makes the result true.
    return glide_in(tile, target) || is_replaced;
}

TileControl* TileGlide::find_misplaced_letter() const {
    // Searches movable tiles only, so a misplaced letter that cannot be moved is passed over; the
    // first match wins.
    for (const IVec2 position : _board.board().find_all_movable_tiles()) {
        TileControl* tile = _board.board_data_tile_control_get(position);
        if (tile->get_state_for_read_only()->tile_value_is_letter() && !has_value_of_solution(*tile, position)) {
            return tile;
        }
    }
    return nullptr;
}

void TileGlide::move_all_from_outside_into_empty_spaces_in_the_board() const {
    const std::vector<IVec2> empty_cells = _board.board().find_all_tiles_by_characteristic({});
    // Pairs cells and tiles by index up to the shorter list: three empty cells and five tiles move
    // three tiles.
    const std::size_t amount = std::min(empty_cells.size(), _board._outside_tiles_list.size());
    for (std::size_t index = 0; index < amount; ++index) {
        TileControl& tile = *_board._outside_tiles_list[index]._tile_control;
        Node& node = tile.node();
        const Vec3 target = position_in_board_to_local_position(empty_cells[index]);
        // The midpoint in the plane, with the height set to zero: from (0, -4) to (2, 2) the tile
        // passes (1, -1).
        const Vec3 halfway{Vec2{node.local_position() + target} * 0.5F, 0.0F};
        tile.tile_rotate_to_same({});
        // A crowded outside list has smaller tiles than the board.
        tile.scale_outside_tween(1.0F, closing_half_duration * 2);
        // Speeds up to the midpoint and brakes after it, so the two halves of 0.5 s read as one
        // movement, as long as the scaling above.
        tween::sequence(node)
            .append(tween::move_local(node, halfway, closing_half_duration).ease(Ease::in_cubic))
            .append(tween::move_local(node, target, closing_half_duration).ease(Ease::out_cubic));
    }
}

} // namespace tw
