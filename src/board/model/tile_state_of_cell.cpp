/*
 * Tests a cell through its shared pointer, so callers need no null check of their own. Nearly all
 * of these forms check the pointer first and then hand the question to the member of the same
 * name, which looks at the state itself. A missing state counts as vacant and as internal, and as
 * false for the other kinds.
 */
#include "board/model/tile_state.h"

// The forms of the tests that also take a cell without a state.

namespace tw {

// Unlike its siblings this joins with "or": a null pointer already answers true, and the member is
// not called on it.
bool TileState::tile_value_is_vacant(const TileStatePtr& state) {
    return !state || state->tile_value_is_vacant();
}

// Decided by exclusion. Null passes because the three tests are false for it, and so does a type
// that is not listed here, such as a line or a spawn. A new type that lies outside the playing
// area has to be added to this list.
bool TileState::tile_value_is_internal(const TileStatePtr& state) {
    return !tile_value_is_border(state) && !tile_value_is_invisible(state) && !tile_value_is_impossible(state);
}

bool TileState::tile_value_is_blank(const TileStatePtr& state) {
    return state && state->tile_value_is_blank();
}

bool TileState::tile_value_is_border(const TileStatePtr& state) {
    return state && state->tile_value_is_border();
}

bool TileState::tile_value_is_impossible(const TileStatePtr& state) {
    return state && state->tile_value_is_impossible();
}

bool TileState::tile_value_is_invisible(const TileStatePtr& state) {
    return state && state->tile_value_is_invisible();
}

bool TileState::tile_value_is_spawn(const TileStatePtr& state) {
    return state && state->tile_value_is_spawn();
}

bool TileState::tile_value_is_booster(const TileStatePtr& state) {
    return state && state->tile_value_is_booster();
}

bool TileState::tile_value_is_operator(const TileStatePtr& state) {
    return state && state->tile_value_is_operator();
}

bool TileState::tile_value_is_number(const TileStatePtr& state) {
    return state && state->tile_value_is_number();
}

bool TileState::tile_value_is_letter(const TileStatePtr& state) {
    return state && state->tile_value_is_letter();
}

bool TileState::tile_value_is_line(const TileStatePtr& state) {
    return state && state->tile_value_is_line();
}

bool TileState::tile_value_is_belong_to_opponent(const TileStatePtr& state) {
    return state && state->tile_value_is_belong_to_opponent();
}

bool TileState::can_be_moved(const TileStatePtr& state) {
    return state && state->can_be_moved();
}

bool TileState::has_face_with_data(const TileStatePtr& state) {
    return state && state->has_face_with_data();
}

bool TileState::has_face_with_data_or_blank(const TileStatePtr& state) {
    return state && state->has_face_with_data_or_blank();
}

bool TileState::is_draggable(const TileStatePtr& state) {
    return state && state->is_draggable();
}

bool TileState::tile_value_line_is_left(const TileStatePtr& state) {
    return state && state->tile_value_line_is_left();
}

bool TileState::tile_value_line_is_right(const TileStatePtr& state) {
    return state && state->tile_value_line_is_right();
}

bool TileState::tile_value_line_is_up(const TileStatePtr& state) {
    return state && state->tile_value_line_is_up();
}

bool TileState::tile_value_line_is_down(const TileStatePtr& state) {
    return state && state->tile_value_line_is_down();
}

bool TileState::tile_value_line_is_edge(const TileStatePtr& state) {
    return state && state->tile_value_line_is_edge();
}

// Two missing states are equal, and a missing first never equals a present second. A present first
// with a missing second goes on to the member, which receives the null.
bool TileState::is_equal(const TileStatePtr& first, const TileStatePtr& second) {
    return first ? first->is_equal(second) : !second;
}

} // namespace tw
