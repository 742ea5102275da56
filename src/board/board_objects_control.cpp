/*
 * Serves as the front of the board: it owns the helpers that create, arrange, judge and move
 * tiles, and passes calls on to them. It also holds the two places where a tile can be, the grid
 * and the list outside it, and moves tiles between them so that state, object and list entry
 * change together. Positions are converted here too, from cell to world to screen. The constructor
 * makes the helpers; the mutation system and the background are connected later, in on_awake.
 */
#include "board/board_objects_control.h"

#include "board/building/board_arrangement.h"
#include "board/building/look_identifiers.h"
#include "board/building/tile_factory.h"
#include "board/drawer/toss_drawer.h"
#include "board/feedback/board_feedback.h"
#include "board/gestures/board_gestures.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/solution_verifier.h"
#include "board/story/board_text.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/levels/levels_manager.h"
#include "engine/content.h"
#include "engine/render/camera.h"
#include "presentation/appearance/board_background_control.h"
#include "presentation/appearance/tiles_appearance.h"

namespace tw {

namespace {

// Stops a game without a rule for winning when the board's controller is constructed, not when a
// solution is first checked.
std::unique_ptr<SolutionVerifierInterface> required_verifier(const Features& features) {
    auto verifier = solution_verifier_new(features);
    if (!verifier) {
        throw ContentError("game.json: switches: expected a switch that says how a board is won");
    }
    return verifier;
}

} // namespace

// features() reads _components, and the factory and the arrangement read _definition, so those two
// fields must be initialised ahead of the helpers.
BoardObjectsControl::BoardObjectsControl(Components& components, BoardDefinition definition)
    : _components(components),
      _definition(std::move(definition)),
      _look_identifiers(std::make_unique<LookIdentifiers>()),
      _tile_factory(std::make_unique<TileFactory>(*this, _definition._tile_template)),
      _arrangement(std::make_unique<BoardArrangement>(*this, _definition._board_align_vertical_from_top_default)),
      _feedback(std::make_unique<BoardFeedback>(*this, required_verifier(features()))),
      _gestures(std::make_unique<BoardGestures>(*this)) {}

// Defined here, where the helpers' types are complete, because a unique_ptr needs the full type to
// delete what it owns.
BoardObjectsControl::~BoardObjectsControl() = default;

void BoardObjectsControl::on_awake() {
    // The callback captures this, so the controller must live as long as the mutation system may
    // call it.
    mutation_system().init(*this, [this] { _feedback->after_board_change(); });
    background().init(*this);
}

void BoardObjectsControl::board_show(bool is_show) {
    // Hides by distance and leaves the nodes active: with a far plane of 100 the board goes to z =
    // -101, one unit beyond what the camera draws. Showing it puts z back to 0; x and y are kept.
    const float z = is_show ? 0.0F : -(_components._main_camera->far_plane() + 1.0F);
    const auto set_z = [z](Node& node) { node.set_local_position({Vec2{node.local_position()}, z}); };
    set_z(board_transform());
    // The story's text is moved separately, and only if the level has one.
    if (const BoardText* story = board_text()) {
        set_z(story->node());
    }
}

// Throws when there is no board, so code that may run between levels asks has_board first.
BoardLogicalState& BoardObjectsControl::board() const {
    if (!has_board()) {
        throw std::logic_error("BoardObjectsControl, there is no board.");
    }
    return *_board_data._board_logical_state;
}

bool BoardObjectsControl::is_valid_solution() const {
    return _feedback->is_valid_solution();
}

const Features& BoardObjectsControl::features() const {
    return *_components._features;
}

TileControl& BoardObjectsControl::create_game_object_for_tile(const TileStatePtr& tile_state, Vec3 local_position) {
    return _tile_factory->create_game_object_for_tile(tile_state, local_position);
}

TileLookIdentifier BoardObjectsControl::tile_state_to_original_look_identifier(const TileState& tile_state) const {
    return _look_identifiers->tile_state_to_original_look_identifier(tile_state);
}

std::optional<Color> BoardObjectsControl::crossword_get_color_for_tile(IVec2 position_in_solution,
                                                                       bool is_horizontal) const {
    // Looked up by the place in the solution, not by where a tile lies now. A cell can belong to a
    // word in each direction, and is_horizontal picks one.
    const auto words = _look_identifiers->crossword().crossword_directional_identifier_get(position_in_solution);
    const TileLookIdentifier word = is_horizontal ? words._horizontal : words._vertical;
    // No word runs through the cell in that direction, so there is no colour to give.
    if (word.is_invalid()) {
        return std::nullopt;
    }
    return _components._tiles_appearance->get_base_color_for_identifier(word._look_identifier);
}

Vec3 BoardObjectsControl::max_tile_size() const {
    return _tile_factory->tile_size()._scale;
}

// Adds the board's position alone, with no regard to rotation or scale.
Vec3 BoardObjectsControl::offset_in_board_to_world_position(Vec3 offset_in_board) const {
    return board_transform().position() + offset_in_board;
}

// Takes off only the board's x and y and keeps the world's z. With the board at (2, 3, 0), the
// point (5, 7, 1) becomes (3, 4, 1).
Vec3 BoardObjectsControl::world_position_to_board_local(Vec3 world_position) const {
    return world_position - Vec3{Vec2{board_transform().position()}, 0.0F};
}

Vec3 BoardObjectsControl::position_in_board_to_world_position(IVec2 position) const {
    return offset_in_board_to_world_position(position_in_board_to_local_position(position));
}

// Goes from cell to board to world to screen, then drops the depth.
Vec2 BoardObjectsControl::from_tile_position_in_board_to_screen(IVec2 position) const {
    return Vec2{_components._main_camera->world_to_screen(position_in_board_to_world_position(position))};
}

void BoardObjectsControl::tile_on_mouse_down(TileControl& tile_control) {
    _gestures->tile_on_mouse_down(tile_control);
}

void BoardObjectsControl::tile_on_mouse_up(const TileControl& tile_control) {
    _gestures->tile_on_mouse_up(tile_control);
}

void BoardObjectsControl::slides_counter_increase() const {
    _components._levels_manager->from_item_touched_callback();
}

void BoardObjectsControl::tile_logical_update_from_inside_to_outside(TileControl& tile_control) {
    const TileStatePtr& state = tile_control.get_state_for_read_only();
    // Must come before the next line: the state's position says which cell to empty, and it is
    // overwritten there. The tile has to be on the board when this is called.
    _board_data.vacate(state->_tile_position);
    state->_tile_position = BoardLogicalState::_invalid_position_in_board;
    _outside_tiles_list.push_back({state, &tile_control});
    tile_control.adjust_for_outside_the_board();
    // Gives the tile the scale now used for the outside list; the opposite move sets it back to 1.
    tile_control.scale_outside_set(_arrangement->outside_list_scale());
}

void BoardObjectsControl::tile_logical_update_from_outside_to_inside(TileControl& tile_control, IVec2 position) {
    tile_control.adjust_for_inside_the_board();
    tile_control.scale_outside_set(1.0F);
    // Replaces whatever the cell held without moving it elsewhere, so a tile still standing there
    // must be dealt with beforehand.
    _board_data.put(position, tile_control);
    outside_list_remove(tile_control);
}

void BoardObjectsControl::outside_list_remove(TileControl& tile_control) {
    // Compares tile objects, not states. A tile that is not in the list changes nothing.
    std::erase_if(_outside_tiles_list, [&](const TileData& entry) { return entry._tile_control == &tile_control; });
    // The toss drawer is told as well, and is touched only in games with that feature.
    if (features().is_support(Feature::feature_game_drawer_toss)) {
        _components._toss_drawer->remove(tile_control);
    }
}

bool BoardObjectsControl::put_one_in_right_place(const Callback& callback) {
    // The checks run from left to right: without a board the solution is not examined, and a
    // solved board is left as it is.
    const bool is_moved = has_board() && !is_valid_solution() && _gestures->glide().put_one_in_right_place();
    // Called whether or not a tile was moved; the returned value tells the two cases apart.
    if (callback) {
        callback();
    }
    return is_moved;
}

void BoardObjectsControl::move_all_from_outside_into_empty_spaces_in_the_board() {
    // Does nothing between levels, when there are no cells to fill.
    if (has_board()) {
        _gestures->glide().move_all_from_outside_into_empty_spaces_in_the_board();
    }
}

void BoardObjectsControl::toss_new_tile_selective() const {
    // Needs both a board and the toss feature; otherwise the request is dropped.
    if (has_board() && features().is_support(Feature::feature_game_drawer_toss)) {
        _components._toss_drawer->request_toss();
    }
}

} // namespace tw
