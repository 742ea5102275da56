/*
 * Builds the position in which a level starts from its solved layout. board_data_to_board_state
 * reads the layout and collects its spawn cells, make_puzzle changes that same board in stages
 * picked by the features, and sort_outside_list arranges the tiles that were taken off. One
 * generator is handed through the stages, along with seeds from the recipe, so their order is part
 * of the result.
 */
#include "board/rules/puzzle.h"

#include "board/rules/dice_layout.h"
#include "board/rules/shuffle_steps.h"
#include "board/rules/solution_verifier.h"
#include "board/rules/wedge_layout.h"
#include "core/catalogue/board_data_for_level.h"
#include "core/features/features.h"
#include "core/utilities/tools_order.h"
#include "engine/log.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int most_extra_shuffle_steps = 100;
constexpr int seed_step_per_level = 5;
constexpr int seed_step_per_mode = 50021;

// Seeds are added and multiplied as unsigned numbers, which wrap on overflow where signed ones
// would be undefined: 2147483647 plus 1 turns into -2147483648 once cast back.
std::uint32_t wrapping(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// The board is const, yet its tiles change, since they are reached through shared pointers.
void fix_every_tile(const BoardLogicalState& board) {
    for (const IVec2& cell : board.all_positions()) {
        if (const TileStatePtr tile = board.board_get_tile(cell); TileState::has_face_with_data_or_blank(tile)) {
            tile->_is_immovable = true;
        }
    }
}

void shuffle_until_unsolved(BoardLogicalState& board, SolutionVerifierInterface& verifier, const Features& features,
                            const PuzzleRecipe& recipe, Random& random) {
    const int steps = calculate_shuffle_steps(features, board.board_size_vertical(), board.board_size_horizontal(),
                                              recipe._difficulty_normalized);
    log::info("board_create, steps {}, seed_board_shuffle {}.", steps, recipe._time_seed);
    const ShuffleType type = BoardLogicalState::shuffle_type_by_features(features);
    board.shuffle(steps, recipe._time_seed, type, random);

    int extra_steps = 0;
    // Adds single steps while the board still counts as solved, and gives up after 100 of them.
    // The outside list is passed as empty, so only the board decides.
    while (extra_steps < most_extra_shuffle_steps && verifier.is_valid_solution(board, {})._is_solved) {
        // Each step gets its own seed: from a time seed of 40 they are 40, 41, 42 and so on.
        board.shuffle(1, static_cast<std::int32_t>(wrapping(recipe._time_seed) + wrapping(extra_steps)), type, random);
        ++extra_steps;
    }
    log::info("board_create, shuffled for {} step to prevent solved at start.", extra_steps);
}

/// Orders faces as a dictionary would: blanks, then signs, then digits and letters, character by character.
std::pair<std::size_t, std::string_view> dictionary_key(const TileStatePtr& tile) {
    constexpr std::array signs{TileState::tile_value_vacant,   TileState::tile_value_minus,
                               TileState::tile_value_divide,   TileState::tile_value_plus,
                               TileState::tile_value_multiply, TileState::tile_value_equal};
    // A face that isn't among the signs gets 6, the size of the array, and so follows them all;
    // the text then decides, which puts "10" before "2". The view points into the tile's text, so
    // the key must not outlive the tile.
    return {std::find(signs.begin(), signs.end(), tile->_tile_value) - signs.begin(), tile->_tile_value};
}

} // namespace

std::int32_t PuzzleRecipe::layout_seed(const Features& features) const {
    return features.is_support(Feature::feature_dice_war) ? _time_seed : _unique_seed;
}

// Keeps the low 32 bits, which change fastest: 4294967297 ticks give 1.
std::int32_t time_seed_from_ticks(std::int64_t ticks) {
    return static_cast<std::int32_t>(ticks);
}

// Level 3 of mode 2 gives 15 + 100042 = 100057. As 50021 is no multiple of 5, two modes can share
// a seed only for level ids at least 50021 apart.
std::int32_t level_seed(int game_mode, int level_id) {
    return level_id * seed_step_per_level + game_mode * seed_step_per_mode;
}

// A flavor seed of 0 leaves the level seed as it is.
std::int32_t unique_seed(std::int32_t seed_for_level, std::int32_t seed_for_flavor) {
    const std::uint32_t level = wrapping(seed_for_level);
    return static_cast<std::int32_t>(level + wrapping(seed_for_flavor) * (level * 2032532738U + 76752719U));
}

BoardLogicalState board_data_to_board_state(const BoardDataForLevel& board_data) {
    BoardLogicalState board{board_data._vertical_size, board_data._horizontal_size};
    for (const IVec2& cell : board.all_positions()) {
        auto tile = std::make_shared<TileState>(board_data.get_cell(cell.y, cell.x), cell);
        // A spawn mark isn't a face to play with: the cell becomes vacant and the board remembers
        // the mark instead.
        if (tile->tile_value_is_spawn()) {
            tile = std::make_shared<TileState>(TileType::tile_vacant);
            board.spawn_set(cell.y, cell.x);
        }
        board.board_set_tile(cell, std::move(tile));
    }
    board.spawn_list_collect();
    return board;
}

TileStates make_puzzle(BoardLogicalState& board, SolutionVerifierInterface& verifier, const Features& features,
                       const PuzzleRecipe& recipe, Random& random) {
    const std::int32_t layout_seed = recipe.layout_seed(features);
    DiceLayout dice{board, features, recipe._difficulty_normalized, random};
    TileStates outside_list;
    std::vector<IVec2> rolled;

    if (board.spawn_any_exist() && features.is_support(Feature::feature_dice_war)) {
        rolled = dice.dice_merge_board_generate_spawn(recipe._time_seed);
    }
    if (features.is_support(Feature::tiles_with_wedges)) {
        // A preview keeps the solved board whole, with its tiles fixed and the outside list empty.
        if (recipe._is_preview_mode) {
            fix_every_tile(board);
        } else {
            outside_list = wedge_board_generate_with_outside_list(board, features, recipe._game_mode, layout_seed,
                                                                  recipe._difficulty_normalized, random);
        }
    }
    if (features.is_support_any({Feature::build_for_sliding, Feature::build_for_swapping})) {
        shuffle_until_unsolved(board, verifier, features, recipe, random);
    }
    // These dice are laid after the shuffle, so it can't move them.
    if (features.is_support_any({Feature::build_for_auto_merge_3, Feature::feature_dice_war})) {
        const std::vector<IVec2> more = dice.dice_merge_board_generate_non_spawn(layout_seed, recipe._level_id);
        // Appended behind the spawn dice to keep the order of rolling, which break_merging_groups
        // follows backwards.
        rolled.insert(rolled.end(), more.begin(), more.end());
        // Only dice that merge by themselves could score before the first move.
        if (features.is_support(Feature::build_for_auto_merge_3)) {
            dice.break_merging_groups(rolled);
        }
    }
    return outside_list;
}

void sort_outside_list(TileStates& outside_list, Random& random) {
    // Shuffled first, so that the order of equal faces tells nothing about where they belong.
    ToolsOrder::shuffle(random, outside_list);
    // Has to be stable: faces with equal keys keep the order just drawn.
    std::stable_sort(outside_list.begin(), outside_list.end(), [](const TileStatePtr& left, const TileStatePtr& right) {
        return dictionary_key(left) < dictionary_key(right);
    });
    for (const TileStatePtr& tile : outside_list) {
        tile->_tile_position = BoardLogicalState::_invalid_position_in_board;
    }
}

} // namespace tw
