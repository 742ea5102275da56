#pragma once

#include "board/model/board_logical_state.h"

#include <cstdint>

// The part of building a board that needs no scene, shared by the board controller and the content checker:
//
//     BoardLogicalState board = board_data_to_board_state(layout);
//     verifier.set_proper_solution(board);
//     TileStates outside = make_puzzle(board, verifier, features, recipe, random);
//     sort_outside_list(outside, random);

namespace tw {

class BoardDataForLevel;
class SolutionVerifierInterface;

/// What, besides its layout and the game's switches, decides the puzzle that a level starts as.
struct PuzzleRecipe {
    int _game_mode = 0;
    int _level_id = 0;
    bool _is_preview_mode = false;
    float _difficulty_normalized = 0.0F;
    /// Differs at every start: see time_seed_from_ticks().
    std::int32_t _time_seed = 0;
    /// The same at every start of a level: see unique_seed().
    std::int32_t _unique_seed = 0;

    /// The seed of the wedges, the dice and the tiles' looks.
    [[nodiscard]] std::int32_t layout_seed(const Features& features) const;
};

[[nodiscard]] std::int32_t time_seed_from_ticks(std::int64_t ticks);
/// The seed of a level's own, the same at every start. The map's battles draw one instead.
[[nodiscard]] std::int32_t level_seed(int game_mode, int level_id);
[[nodiscard]] std::int32_t unique_seed(std::int32_t seed_for_level, std::int32_t seed_for_flavor);

/// Reads a level's layout, which is the solved board, with its spawn marks.
[[nodiscard]] BoardLogicalState board_data_to_board_state(const BoardDataForLevel& board_data);

/// Turns the solved board into the puzzle as the switches ask: the rival's spawn dice, the wedges, the shuffle (until
/// the verifier, which must have its solution, finds the board unsolved) and the other dice, none of which merge
/// before the first move. Answers the tiles that it took off the board.
[[nodiscard]] TileStates make_puzzle(BoardLogicalState& board, SolutionVerifierInterface& verifier,
                                     const Features& features, const PuzzleRecipe& recipe, Random& random);

/// Puts the outside list into the order in which it is shown, by face text, and gives each tile the invalid position.
void sort_outside_list(TileStates& outside_list, Random& random);

} // namespace tw
