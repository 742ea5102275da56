/*
 * Answers questions about a board as it is written and as it is dealt to the player. Counting and
 * walking only read the board they are given. Building makes a separate board from the level's
 * data and turns it into a puzzle, so the level's own copy stays as written for the other rules.
 */
#include "content_checker/rules/board_survey.h"

#include "board/rules/merging_groups.h"
#include "board/rules/puzzle.h"
#include "board/rules/solution_verifier.h"
#include "engine/random.h"

#include <algorithm>

namespace tw {

int count_tiles(const BoardLogicalState& board, const TileTest& test) {
    return static_cast<int>(board.find_all_tiles_by_characteristic(test).size());
}

int count_playing_cells(const BoardLogicalState& board) {
    return count_tiles(board, [&board](const TileState& tile) { return board.is_inside_board(tile._tile_position); });
}

// Spreads out from the starts and strikes off each cell it reaches. The starts themselves need not
// pass the test. Without starts the answer is true only if no cell passes.
bool is_all_reached(const BoardLogicalState& board, std::vector<IVec2> starts, const TileTest& test) {
    std::vector<IVec2> unreached = board.find_all_tiles_by_characteristic(
        [&](const TileState& tile) { return board.is_inside_board(tile._tile_position) && test(tile); });
    std::vector<IVec2> frontier = std::move(starts);
    while (!frontier.empty()) {
        const IVec2 cell = frontier.back();
        frontier.pop_back();
        std::erase(unreached, cell);
        for (const MoveDirection direction : move_directions_without_stay_list) {
            // Erasing answers two questions at once: the neighbour passes the test, and it was not
            // reached before. That is why each cell is pushed at most once and the loop ends.
            // Cells off the board are never in the list, so they need no check of their own. In a
            // row of open, open, blocked, open, a walk from the left end leaves the last cell
            // over.
            if (std::erase(unreached, cell + cell_offset(direction)) > 0) {
                frontier.push_back(cell + cell_offset(direction));
            }
        }
    }
    return unreached.empty();
}

BuiltLevel build_level(const GameDefinition& game, const CheckedLevel& level, float difficulty) {
    // The seed that the level's board is made from at every start, outside the map. Where the game draws a seed
    // instead, this one is as good as any.
    const std::int32_t seed = unique_seed(level_seed(level._game_mode, level._level_id), game._unique_seed_for_flavor);
    const PuzzleRecipe recipe{._game_mode = level._game_mode,
                              ._level_id = level._level_id,
                              ._difficulty_normalized = difficulty,
                              ._time_seed = seed,
                              ._unique_seed = seed};
    BoardLogicalState board = board_data_to_board_state(*level._data.board_data);
    const auto verifier = solution_verifier_new(game._features);
    // The solution must be recorded while the board is still as written, before the puzzle is made
    // from it.
    verifier->set_proper_solution(board);
    Random random;
    const TileStates outside = make_puzzle(board, *verifier, game._features, recipe, random);
    // Tiles that were taken off the board are part of the state, so the verifier needs them as
    // well.
    return {._is_solved = verifier->is_valid_solution(board, outside)._is_solved,
            ._outside_tiles = static_cast<int>(outside.size()),
            ._has_merging_group =
                game._features.is_support(Feature::build_for_auto_merge_3) && !merging_groups(board).empty()};
}

} // namespace tw
