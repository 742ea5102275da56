/*
 * Fills a board with random dice. The two generate methods reseed the generator, pick vacant cells
 * on or off the spawn area and hand them to dice_merge_tile_generate_for_list(), which shuffles
 * them, puts down rolled dice and sevens, and returns the rolled cells only.
 * break_merging_groups() takes such a list once the dice lie on the board, and rolls again those
 * that stand in a merging group. The difficulty steers the faces through unfair_toss() and, off
 * the spawn cells, the rival's share.
 */
#include "board/rules/dice_layout.h"

#include "board/model/board_logical_state.h"
#include "board/rules/merging_groups.h"
#include "core/features/features.h"
#include "core/utilities/tools_order.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

namespace {

/// For each fifth of the difficulty, the draw up to which each face comes.
constexpr std::array<std::array<float, 6>, 5> map_difficulty_to_toss_steps{{
    {0.1F, 0.2F, 0.35F, 0.55F, 0.8F, 1.0F},
    {0.167F, 0.334F, 0.5F, 0.667F, 0.834F, 1.0F},
    {0.12F, 0.25F, 0.5F, 0.75F, 0.88F, 1.0F},
    {0.275F, 0.5F, 0.7F, 0.825F, 0.925F, 1.0F},
    {0.41F, 0.64F, 0.78F, 0.875F, 0.947F, 1.0F},
}};

/// The share of the free cells that a board starts with dice on.
struct FillShare {
    // Both are zero by default, so a game with none of the features below starts without rolled
    // dice.
    float _least = 0.0F;
    float _most = 0.0F;
};

FillShare fill_share(const Features& features) {
    if (features.is_support(Feature::feature_dice_war)) {
        return {0.5F, 0.85F};
    }
    if (features.is_support(Feature::build_flavor_orrick)) {
        return {0.4F, 0.75F};
    }
    return features.is_support(Feature::build_flavor_nebbin) ? FillShare{0.5F, 0.8F} : FillShare{};
}

/// The faces that no neighbour shows may be the rarest: at the hardest, a six comes up once in twenty tosses.
constexpr int most_rolls_again = 100;

int sevens_for_level(const Features& features, int level_id) {
    if (!features.is_support_any({Feature::build_flavor_nebbin, Feature::build_flavor_orrick})) {
        return 0;
    }
    if (level_id <= DiceLayout::levels_is_max_with_two_sevens) {
        return 2;
    }
    return level_id <= DiceLayout::levels_is_max_with_one_seven ? 1 : 0;
}

} // namespace

// Gives a face from 0 to 5. A difficulty of 0.5 becomes bucket 2, where a draw of 0.3 passes the
// steps 0.12 and 0.25 and stops at 0.5, which is face 2. The clamp matters at a difficulty of 1.0,
// which would otherwise give bucket 5, one past the last row.
int unfair_toss(float difficulty, Random& random) {
    constexpr int buckets = static_cast<int>(map_difficulty_to_toss_steps.size());
    const int bucket = std::clamp(round_to_int(std::floor(buckets * difficulty)), 0, buckets - 1);
    const auto& steps = map_difficulty_to_toss_steps[bucket];
    return static_cast<int>(std::lower_bound(steps.begin(), steps.end(), random.value()) - steps.begin());
}

DiceLayout::DiceLayout(BoardLogicalState& board, const Features& features, float difficulty_normalized, Random& random)
    : _board(board), _features(features), _difficulty_normalized(difficulty_normalized), _random(random) {}

std::vector<IVec2> DiceLayout::dice_merge_board_generate_spawn(std::int32_t seed) {
    _random.reseed(seed);
    const std::vector<IVec2> cells = _board.spawn_list_get_vacant();
    return dice_merge_tile_generate_for_list(cells, static_cast<int>(cells.size()), 0, 1.0F);
}

std::vector<IVec2> DiceLayout::dice_merge_board_generate_non_spawn(std::int32_t seed, int level_id) {
    _random.reseed(seed);
    const std::vector<IVec2> cells =
        _board.find_all_tiles_by_characteristic_with_empty([this](const TileStatePtr& state, IVec2 cell) {
            return state && state->tile_value_is_vacant() && !_board.spawn_get(cell.y, cell.x);
        });

    const int sevens = sevens_for_level(_features, level_id);
    // One cell always stays free for the first move.
    const auto room = static_cast<float>(std::max(static_cast<int>(cells.size()) - sevens - 1, 0));
    const FillShare share = fill_share(_features);
    // With 25 cells, two sevens and a share of 0.5 to 0.8, the room is 22, and the cast cuts a
    // draw between 11 and 17.6 down to at most 17 dice.
    const int rolled = static_cast<int>(_random.range(room * share._least, room * share._most));
    // Rises fast at first and then levels off: a difficulty of 0.5 gives 0.75, and 1.0 gives 1.0.
    const float opponent_probability = 2.0F * _difficulty_normalized - _difficulty_normalized * _difficulty_normalized;
    return dice_merge_tile_generate_for_list(cells, rolled, sevens, opponent_probability);
}

std::vector<IVec2> DiceLayout::dice_merge_tile_generate_for_list(std::vector<IVec2> tiles_available_list,
                                                                 int tiles_to_toss_amount, int sevens_to_add_amount,
                                                                 float belong_to_opponent_probability) {
    std::vector<IVec2> cells = std::move(tiles_available_list);
    ToolsOrder::shuffle(_random, cells);
    const int available = static_cast<int>(cells.size());
    const int rolled = std::clamp(tiles_to_toss_amount, 0, available);
    const int sevens = std::clamp(sevens_to_add_amount, 0, available - rolled);
    const bool has_rival = _features.is_support_any({Feature::feature_dice_war, Feature::build_flavor_nebbin});

    for (int index = 0; index < rolled + sevens; ++index) {
        const bool is_rolled = index < rolled;
        const int value = is_rolled ? unfair_toss(_difficulty_normalized, _random) : die_value_seven;
        // The toss comes before the draw for the owner, and without a rival there is no such draw;
        // another order would turn the same seed into another board.
        put_die(cells[index], value, is_rolled && has_rival && belong_to_opponent_probability > _random.value());
    }
    // The sevens lie behind the rolled cells and are cut off here, so a caller that passes the
    // list on to break_merging_groups() does not have them rolled again.
    cells.resize(rolled);
    return cells;
}

void DiceLayout::break_merging_groups(const std::vector<IVec2>& rolled_in_order) {
    // A die rolled again stands in no group and joins none to another, so a die once cleared stays clear.
    for (auto cell = rolled_in_order.rbegin(); cell != rolled_in_order.rend(); ++cell) {
        if (is_in_merging_group(_board, *cell)) {
            roll_again(*cell);
        }
    }
}

void DiceLayout::put_die(IVec2 cell, int value, bool is_for_opponent) {
    const std::string text = std::to_string(value);
    _board.board_set_tile(
        cell, std::make_shared<TileState>(is_for_opponent ? TileState::tile_value_make_belong_to_opponent(text) : text,
                                          cell));
}

void DiceLayout::roll_again(IVec2 cell) {
    // Read before the first put_die(), which replaces the tile; the owner stays the same through
    // all the rolls.
    const bool is_for_opponent = _board.board_get_tile(cell)->_is_belong_to_opponent;
    // Tests a face by putting it on the board, so a success leaves the right die in place.
    const auto stands_alone = [&](int value) {
        put_die(cell, value, is_for_opponent);
        return !is_in_merging_group(_board, cell);
    };
    // Weighted tosses are tried first, to keep to the odds of the difficulty; the bound makes sure
    // that the loop ends.
    for (int roll = 0; roll < most_rolls_again; ++roll) {
        if (stands_alone(unfair_toss(_difficulty_normalized, _random))) {
            return;
        }
    }
    // A die has four sides and six faces, so two faces at least match no neighbour.
    for (int value = 0; value < die_value_seven; ++value) {
        if (stands_alone(value)) {
            return;
        }
    }
}

} // namespace tw
