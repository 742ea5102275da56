/*
 * Gives the board tests their tools: they enter a level, lay out a board tile by tile, find tiles
 * on the screen and check that the board has come to rest. Each cell is kept in two places, as a
 * state in the logical board and as an object in the board data, and the tools that change a cell
 * must change both. expect_at_rest compares the two.
 */
#include "play/board_test.h"

#include "board/feedback/board_feedback.h"
#include "board/model/board_logical_state.h"
#include "board/mutations/dice_rules.h"
#include "board/mutations/mutation_system.h"
#include "board/rules/puzzle.h"
#include "core/catalogue/level_file.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"

namespace tw {

void BoardTest::enter(const std::string& game, std::optional<float> difficulty) {
    launch(game);
    close_popups();
    if (difficulty) {
        // The difficulty is changed in the main menu, before the press that enters the level.
        components()._gameplay_manager->from_ui_callback_difficulty_change(*difficulty);
    }
    press("main/play_0");
    close_popups();
    ASSERT_TRUE(board().has_board());
}

void BoardTest::lay(std::string_view rows) {
    _layout = parse_board(rows);
    // The board is created by the game's own way first, which gives it the right size and frame.
    // The loop further down then overwrites the inner cells with what was written.
    board().board_create(_layout, GameMode::SlidingLineOne, 0, false);
    if (board().features().is_support(Feature::outside_list)) {
        // The list is emptied before its tiles are destroyed, so the board holds no entry for an
        // object that is going away.
        for (const TileData& entry : std::exchange(board()._outside_tiles_list, {})) {
            TileControl::destroy(entry._tile_control.get());
        }
    }
    const BoardLogicalState written = board_data_to_board_state(_layout);
    for (const IVec2 cell : written.all_positions()) {
        // The frame's cells stay as board_create left them.
        if (written.is_inside_board(cell)) {
            put(cell, written.board_get_tile(cell)->serialize());
        }
    }
    // The game may have found its own shuffle solved, and it must judge this board afresh.
    board().feedback().clear();
    components()._levels_manager->notify_level_completed(false);
    board().mutation_system().board_init_try_to_mutate();
}

void BoardTest::put(IVec2 cell, std::string_view text) const {
    // The old object must be fetched and destroyed before the cell is vacated, as the cell is what
    // leads to it.
    TileControl::destroy(board().board_data_tile_control_get(cell));
    board()._board_data.vacate(cell);
    const auto state = std::make_shared<TileState>(text, cell);
    board().board().board_set_tile(cell, state);
    // A vacant cell still gets its state in the logical board, but no object.
    if (!state->tile_value_is_vacant()) {
        board()._board_data.put(cell,
                                board().create_game_object_for_tile(state, position_in_board_to_local_position(cell)));
    }
}

Vec2 BoardTest::offer(const TileState& state) const {
    constexpr IVec2 corner{0, 0};
    // Works on a copy, so the caller's state keeps its own position and can be offered again.
    const auto outside = std::make_shared<TileState>(state);
    outside->_tile_position = BoardLogicalState::_invalid_position_in_board;
    // Each offered tile is placed over the same corner cell of the frame, so two offers without a
    // move between them lie on top of each other.
    board()._outside_tiles_list.push_back(
        {outside, &board().create_game_object_for_tile(outside, position_in_board_to_local_position(corner))});
    return player().at(corner);
}

void BoardTest::restart() const {
    LevelsManager& levels = *components()._levels_manager;
    // Creates the current level of the current mode once more, straight through the levels
    // manager.
    levels.level_create(levels.game_mode_get_current(), levels.level_get_current(), false);
}

TileControl& BoardTest::tile(IVec2 cell) const {
    return *Handle<TileControl>{board().board_data_tile_control_get(cell)};
}

Rect BoardTest::face(const TileControl& tile) const {
    const Camera& camera = *components()._main_camera;
    const Vec3 half = tile.node().local_scale() * 0.5F;
    // The touch volume is as deep as the tile, whose own scale may be a flat tile's thickness many times over.
    const Vec3 middle = tile.node().position() - Vec3{0.0F, 0.0F, half.z * tile.parts()._box_collider.size().z};
    const Vec2 low{camera.world_to_screen(middle - Vec3{half.x, half.y, 0.0F})};
    const Vec2 high{camera.world_to_screen(middle + Vec3{half.x, half.y, 0.0F})};
    // Scene y grows upwards, so the top left corner pairs the low x with the high y.
    return {driver().from_scene({low.x, high.y}), high - low};
}

std::string BoardTest::picture() const {
    const BoardLogicalState& cells = board().board();
    std::string text;
    // Starting at 1 and stopping before the highest index leaves out the frame on all four sides.
    for (int row = 1; row < cells.board_vertical_max_index(); ++row) {
        for (int column = 1; column < cells.board_horizontal_max_index(); ++column) {
            const TileStatePtr state = cells.board_get_tile(column, row);
            std::string cell = TileState::tile_value_is_vacant(state) ? "." : state->serialize();
            // Only the mark of an immovable tile is replaced, and the value behind it stays
            // readable.
            if (cell.starts_with(TileState::tile_value_immovable)) {
                cell.replace(0, TileState::tile_value_immovable.size(), "*");
            }
            // The first cell of a row gets a slash before it, except in the first row. The other
            // cells get a space.
            text += column > 1 ? " " : (row > 1 ? " / " : "");
            text += cell;
        }
    }
    return text;
}

void BoardTest::expect_at_rest() const {
    const BoardLogicalState& cells = board().board();
    const DiceRules* dice = board().mutation_system().dice_rules();
    // Counts the objects that have a reason to exist: one for each outside tile, then one for each
    // cell that holds one. The totals at the end must match it, so an object left over from an
    // earlier tile shows up.
    std::size_t objects = board()._outside_tiles_list.size();
    for (const IVec2 cell : cells.all_positions()) {
        SCOPED_TRACE(fmt::format("cell {} {} of {}", cell.x, cell.y, picture()));
        const TileControl* object = board().board_data_tile_control_get(cell);
        objects += object != nullptr ? 1 : 0;
        EXPECT_FALSE(board()._locker->is_locked(cell) || (dice != nullptr && dice->is_blocked(cell)));
        // An object on the frame is counted, but its place and size are not checked.
        if (!cells.is_inside_board(cell)) {
            continue;
        }
        // The logical state is not asked here: both sides come from the board data, whose
        // emptiness must agree with the object it hands out.
        ASSERT_EQ(object == nullptr, board()._board_data.is_empty(cell));
        if (object != nullptr) {
            EXPECT_EQ(object->get_state_for_read_only(), cells.board_get_tile(cell));
            EXPECT_LT(glm::distance(object->node().local_position(), position_in_board_to_local_position(cell)), 0.01F);
            EXPECT_EQ(object->node().local_scale(), object->tile_size()._scale);
        }
    }
    EXPECT_EQ(board()._tiles_list.size(), objects);
    EXPECT_EQ(board().board_transform().get_all_in_children<TileControl>().size(), objects);
    EXPECT_FALSE(board().mutation_system().is_running());
}

} // namespace tw
