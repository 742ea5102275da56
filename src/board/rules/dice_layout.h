#pragma once

#include "board/model/die_int_value.h"
#include "engine/math.h"

#include <cstdint>
#include <vector>

namespace tw {

class BoardLogicalState;
class Features;
class Random;

/// A die's number from 0 to 5, in one draw. The harder the game, the lower the faces.
[[nodiscard]] int unfair_toss(float difficulty, Random& random);

/// Rolls dice into the vacant cells of a board. Each fill answers the cells that got a rolled die, without the sevens.
class DiceLayout {
public:
    static constexpr int levels_is_max_with_two_sevens = 1;
    static constexpr int levels_is_max_with_one_seven = 3;

    DiceLayout(BoardLogicalState& board, const Features& features, float difficulty_normalized, Random& random);

    /// Fills every vacant spawn cell, with the rival's dice where the game has a rival. Reseeds the generator.
    std::vector<IVec2> dice_merge_board_generate_spawn(std::int32_t seed);
    /// Fills a share of the other vacant cells, and gives the first levels a seven or two. Reseeds the generator.
    std::vector<IVec2> dice_merge_board_generate_non_spawn(std::int32_t seed, int level_id);
    std::vector<IVec2> dice_merge_tile_generate_for_list(std::vector<IVec2> tiles_available_list,
                                                         int tiles_to_toss_amount, int sevens_to_add_amount,
                                                         float belong_to_opponent_probability);
    /// A board must not open with dice that merge by themselves. Of the rolled dice, in the order in which they were
    /// rolled, this rolls again, from the last to the first, each one that a merging group holds, until it stands in
    /// none; it keeps its owner. The other dice, and the draws that made them, stay as they were.
    void break_merging_groups(const std::vector<IVec2>& rolled_in_order);

private:
    void put_die(IVec2 cell, int value, bool is_for_opponent);
    void roll_again(IVec2 cell);

    BoardLogicalState& _board;
    const Features& _features;
    float _difficulty_normalized;
    Random& _random;
};

} // namespace tw
