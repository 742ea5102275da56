// How BoardObjectsControl builds a level's board, and takes it away again.

#include "board/board_objects_control.h"
#include "board/building/board_arrangement.h"
#include "board/building/look_identifiers.h"
#include "board/drawer/toss_drawer.h"
#include "board/feedback/board_feedback.h"
#include "board/gestures/board_gestures.h"
#include "board/model/board_locker.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/puzzle.h"
#include "board/rules/solution_verifier.h"
#include "board/story/board_text.h"
#include "board/tiles/tile_control.h"
#include "core/catalogue/board_data_for_level.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/levels/levels_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "presentation/appearance/board_background_control.h"
#include "presentation/appearance/tiles_appearance.h"
#include "presentation/text_effects/text_effects.h"
#include "ui/game/ui_controller_game.h"
#include "ui/game/ui_controller_game_overlay.h"

#include <limits>

namespace tw {

namespace {

/// The numbers game has a single level of each size, so its colours are drawn anew at every start.
std::int32_t looks_seed(const PuzzleRecipe& recipe, const Features& features, Random& random) {
    using Limits = std::numeric_limits<std::int32_t>;
    return features.is_support(Feature::build_flavor_ardrell) ? random.range(Limits::min(), Limits::max())
                                                              : recipe.layout_seed(features);
}

} // namespace

// Both seeds must be set before board_create(), which reads this value once, into the recipe. A
// seed changed later takes effect with the next board.
std::int32_t BoardObjectsControl::create_unique_seed_based_on_flavor_and_level() const {
    return unique_seed(_unique_seed_for_level, _unique_seed_for_flavor);
}

// Builds from the layout that board_change() left. The pointer is kept afterwards, so a second
// call builds the same layout again, while the overload that takes a layout leaves the pointer as
// it was.
void BoardObjectsControl::board_create(GameMode game_mode, int level_id, bool is_preview_mode) {
    if (_board_data_initial == nullptr) {
        throw std::logic_error("BoardObjectsControl, board_create, no layout was given.");
    }
    board_create(*_board_data_initial, game_mode, level_id, is_preview_mode);
}

// The board starts as the solution, make_puzzle() turns it into the puzzle in place, and only then
// are tile objects made from its cells. Whatever needs the solved board has to run before
// make_puzzle(), and whatever needs tile objects after the two create calls.
void BoardObjectsControl::board_create(const BoardDataForLevel& board_data_for_level, GameMode game_mode, int level_id,
                                       bool is_preview_mode) {
    if (has_board()) {
        // The old board goes first, because the create calls below only add to the outside list
        // and would leave its entries in front of the new ones.
        board_clean();
    }
    _board_data._is_preview_mode = is_preview_mode;
    _board_data.init(std::make_shared<BoardLogicalState>(board_data_to_board_state(board_data_for_level)));
    _locker = std::make_shared<BoardLocker>(_board_data._board_logical_state);

    // These three read the board while it is still the solution.
    _feedback->solution_verification_set_proper_solution(board());
    // Kept for the arrangement further down, so the board is centred and the camera fitted by the
    // outline of the solved board, whatever make_puzzle() changes in the cells.
    const BoardExtent extent = calculate_accurate_board_size_in_world_units(board());
    _look_identifiers->init(features(), board());

    const PuzzleRecipe recipe{._game_mode = static_cast<int>(game_mode),
                              ._level_id = level_id,
                              ._is_preview_mode = is_preview_mode,
                              ._difficulty_normalized = _difficulty_normalized,
                              ._time_seed = time_seed_from_ticks(clock().now()._ticks),
                              ._unique_seed = create_unique_seed_based_on_flavor_and_level()};
    log::info("board_create, unique_seed {}.", recipe._unique_seed);
    // Needs the proper solution that the feedback was given above. The states it returns belong
    // outside the grid and have no tile objects yet.
    TileStates outside = make_puzzle(board(), _feedback->solution_verifier(), features(), recipe, random());

    const std::int32_t seed = looks_seed(recipe, features(), random());
    // The amount comes from the level's data and not from the board, which is a puzzle by now.
    _components._tiles_appearance->identifiers_init(
        _look_identifiers->calculate_identifiers_amount(board_data_for_level), seed);
    create_grid_tiles();
    create_outside_tiles(std::move(outside));
    // Has to follow create_outside_tiles(): it reads _outside_tiles_list to size the list for the
    // camera and to give each tile its place.
    _arrangement->board_objects_arrange(board_data_for_level, extent);

    mutation_system().board_init_try_to_mutate();
    background().fill();
    if (TossDrawer* drawer = _components._toss_drawer) {
        drawer->start();
    }
    show_chapter(board_data_for_level);
}

void BoardObjectsControl::create_grid_tiles() {
    const auto is_shown = [](const TileState& state) {
        return !state.tile_value_is_vacant() && !state.tile_value_is_invisible();
    };
    // Vacant and invisible cells get no tile object. The places are local to the board holder, so
    // the arrangement can centre the board afterwards by moving the holder alone.
    for (const IVec2 position : board().find_all_tiles_by_characteristic(is_shown)) {
        const Vec3 place = position_in_board_to_local_position(position);
        _board_data.tile_control_set(position, &create_game_object_for_tile(board().board_get_tile(position), place));
    }
}

void BoardObjectsControl::create_outside_tiles(TileStates states) {
    // Sorted before the objects are made, since the order of _outside_tiles_list is the order in
    // which the arrangement hands out places in the lines.
    sort_outside_list(states, random());
    for (const TileStatePtr& state : states) {
        // The zero position is provisional. Where the game has an outside list,
        // board_objects_arrange() moves the tile to its place.
        _outside_tiles_list.push_back({state, &create_game_object_for_tile(state, Vec3{0.0F})});
    }
}

void BoardObjectsControl::show_chapter(const BoardDataForLevel& board_data_for_level) const {
    if (const BoardInfoEntry* chapter = board_data_for_level.info_get_first_by_key("chapter")) {
        _components._ui_controller_game->_ui_controller_game_overlay->show(chapter->_value);
    }
}

void BoardObjectsControl::board_clean() {
    // A tile that is destroyed completes its motions, whose callbacks must find no tap to replay and no rule to start.
    _gestures->clear();
    mutation_system().clear();
    // Runs over a copy, because a tile takes itself out of _tiles_list when it is destroyed, which
    // would upset a loop over the list itself.
    for (TileControl* tile : std::vector(_tiles_list)) {
        TileControl::destroy(tile);
    }
    _components._tiles_appearance->theme_keeper_clear_all();

    _feedback->clear();
    _components._levels_manager->notify_level_completed(false);
    // From here until the next arrangement a change of the screen is ignored, so nothing is laid
    // out for tiles that are gone.
    _board_info._is_valid = false;
    _board_data.clear();
    _outside_tiles_list.clear();
    // Gives up only this object's share. A holder that still has to unlock keeps the old table
    // alive, and cannot touch the locks of the next board.
    _locker.reset();

    board_transform().set_position(Vec3{0.0F});
    background().clear();
    if (BoardText* story = board_text()) {
        _components._text_effects->animate_text_clean();
        story->board_cleared();
    }
    if (TossDrawer* drawer = _components._toss_drawer) {
        drawer->clear();
    }
}

} // namespace tw
