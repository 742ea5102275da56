/*
 * Checks the boards of dice games, and does nothing for other games. A board must be written
 * empty, have enough connected free cells, hold spawn cells exactly when the game has a rival, and
 * open without a merge. The first rules read the board as written, while the last one builds the
 * level and so needs a game with a verifier.
 */
#include "content_checker/rules/board_survey.h"
#include "content_checker/rules/rules.h"

#include <fmt/core.h>

namespace tw {

namespace {

constexpr int fewest_free_cells = 12;

void check_spawn_cell(GameCheck& check, const CheckedLevel& level, IVec2 cell) {
    bool is_on_rim = false;
    bool can_push = false;
    for (const MoveDirection direction : move_directions_without_stay_list) {
        const auto neighbor = level._board.board_get_neighboring_tile_position_if_on_board(cell, direction);
        // No neighbour in some direction means that the cell lies at the edge of the board.
        is_on_rim = is_on_rim || !neighbor;
        // Another spawn cell does not count as free. A corner cell whose neighbours are all spawn
        // cells is on the rim but still fails.
        can_push = can_push || (neighbor && !level._board.spawn_get(neighbor->y, neighbor->x));
    }
    check.expect(
        is_on_rim && can_push, level,
        fmt::format("the spawn cell in row {}, column {} to lie on the rim, beside a free cell", cell.y, cell.x));
}

void check_dice_board(GameCheck& check, const CheckedLevel& level) {
    const BoardLogicalState& board = level._board;
    const auto is_content = [](const TileState& tile) {
        return tile.has_face_with_data_or_blank() || tile.tile_value_is_impossible();
    };
    check.expect(count_tiles(board, is_content) == 0, level, "a board that is written empty");

    const auto is_free = [&board](const TileState& tile) {
        return tile.tile_value_is_vacant() && !board.spawn_get(tile._tile_position.y, tile._tile_position.x);
    };
    const std::vector<IVec2> free_cells = board.find_all_tiles_by_characteristic(is_free);
    // The count is tested first, which keeps `front()` from being called on an empty list. One
    // start is enough, because in a connected area any cell leads to all the others.
    check.expect(std::ssize(free_cells) >= fewest_free_cells && is_all_reached(board, {free_cells.front()}, is_free),
                 level, fmt::format("{} vacant cells or more, all in one piece", fewest_free_cells));

    const bool has_rival = check.has(Feature::build_flavor_nebbin) || check.has(Feature::feature_dice_war);
    // The comparison works both ways: spawn cells without a rival are a fault, and so is a rival
    // without spawn cells.
    check.expect(board.spawn_any_exist() == has_rival, level, "spawn cells exactly where the game has a rival");
    for (const IVec2& cell : board.spawn_list_get()) {
        check_spawn_cell(check, level, cell);
    }

    // Points scored as a level opens would come again at every restart.
    for (const float difficulty : {0.0F, check.game()._default_difficulty, 1.0F}) {
        // Merging groups are reported only for games with the auto-merge feature, so other dice
        // games pass here.
        check.expect(!build_level(check.game(), level, difficulty)._has_merging_group, level,
                     fmt::format("a board that opens with no dice merging at difficulty {}", difficulty));
    }
}

} // namespace

void check_dice(GameCheck& check) {
    if (!check.has(Feature::build_for_dice)) {
        return;
    }
    for (const CheckedLevel& level : check.levels()) {
        check_dice_board(check, level);
    }
}

} // namespace tw
