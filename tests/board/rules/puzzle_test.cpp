/*
 * Builds puzzles from solved boards and checks what shuffling, fixing tiles and filling in dice
 * make of them. The fixture records the board as the solution, then lets make_puzzle change it in
 * place and keeps the tiles that were sent outside. Tests read the changed board, mostly by
 * counting tiles with some property, and may build again, which replaces board, verifier and
 * outside list. The random source runs on between builds, so results that must repeat depend on
 * the seeds in the recipe.
 */
#include "board/rules/dice_layout.h"
#include "board/rules/merging_groups.h"
#include "board/rules/shuffle_steps.h"
#include "board/rules/solution_verifier.h"
#include "board/written_board.h"
#include "core/catalogue/game_definition.h"
#include "core/features/features.h"
#include "engine/content.h"
#include "support/scene_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace tw {
namespace {

using enum Feature;

class PuzzleTest : public testing::Test {
protected:
    void build(std::string_view rows, const Features& features, const PuzzleRecipe& recipe) {
        build(written_board(rows), features, recipe);
    }

    void build(BoardLogicalState board, const Features& features, const PuzzleRecipe& recipe) {
        _board = std::move(board);
        _verifier = solution_verifier_new(features);
        // The solution has to be recorded before make_puzzle, which alters the same board.
        _verifier->set_proper_solution(_board);
        _outside = make_puzzle(_board, *_verifier, features, recipe, _random);
    }

    [[nodiscard]] int count(const std::function<bool(const TileState&)>& test) const {
        return static_cast<int>(_board.find_all_tiles_by_characteristic(test).size());
    }

    // A pointer to a data member serves as the test, since std::function can call it with a tile.
    [[nodiscard]] int count_fixed() const { return count(&TileState::_is_immovable); }
    [[nodiscard]] int count_movable() const { return static_cast<int>(_board.find_all_movable_tiles().size()); }
    // Both bounds are included. Tiles without a number hold -1 and so fall outside any range from
    // 0 up.
    [[nodiscard]] int count_dice(int least, int most) const {
        return count(
            [=](const TileState& tile) { return tile._tile_int_value >= least && tile._tile_int_value <= most; });
    }

    CapturedLog _log;
    Random _random;
    BoardLogicalState _board;
    std::unique_ptr<SolutionVerifierInterface> _verifier;
    TileStates _outside;
};

TEST_F(PuzzleTest, ShuffleStepsFollowTheControlTheSizeAndTheDifficulty) {
    // Size is used for both width and height. For build_flavor_ardrell it matters greatly: full
    // difficulty gives 300 steps at size 5 but 2 at size 9.
    const struct {
        Feature _feature;
        int _size;
        float _difficulty;
        int _steps;
    } cases[] = {
        {build_for_sliding, 6, 0.0F, -3},     {build_for_sliding, 6, 0.5F, 135},
        {build_for_sliding, 6, 0.684F, 1000}, {build_flavor_ardrell, 6, 0.0F, 4},
        {build_flavor_ardrell, 6, 0.5F, 107}, {build_flavor_ardrell, 9, 1.0F, 2},
        {build_flavor_ardrell, 5, 1.0F, 300}, {build_for_swapping, 6, 0.0F, 1},
        {build_for_swapping, 6, 0.31F, 4},    {build_for_swapping, 6, 0.5F, 7},
        {build_for_swapping, 6, 1.0F, 48},    {tiles_with_wedges, 6, 0.5F, 6},
        {tiles_with_wedges, 6, 1.0F, 16},
    };
    for (const auto& [feature, size, difficulty, steps] : cases) {
        EXPECT_EQ(calculate_shuffle_steps({feature}, size, size, difficulty), steps)
            << to_string(feature) << " at " << difficulty;
    }
}

TEST_F(PuzzleTest, UniqueSeedsKeepTheirValuesThroughAWrap) {
    // Boards of ordinary levels are built from such seeds, so a changed value would deal the
    // player a different board. The negative result below comes from wrapping in 32 bits.
    EXPECT_EQ(unique_seed(0, 1), 76752719);
    EXPECT_EQ(unique_seed(2, 1), -153149099);
}

TEST_F(PuzzleTest, EasiestShuffleStillUnsolvesTheBoardUnlessItCannot) {
    const Features sliding_sums{build_for_math, build_for_sliding};
    // The seed is the largest signed 32-bit number, so even adding one to it would overflow.
    build("1 + 1 = 2; ! ! . ! !", sliding_sums, {._time_seed = 2147483647});
    EXPECT_FALSE(_verifier->is_valid_solution(_board, {})._is_solved);

    // Slides within a single row cannot change the order of its tiles, so 1 = 1 stays solved. The
    // shuffle has to give up and log its steps instead of going on for ever.
    build("1 = 1 .", sliding_sums, {});
    EXPECT_TRUE(_log.contains("shuffled for 100 step"));
}

TEST_F(PuzzleTest, WedgesFixFewerTilesAsItGetsHarder) {
    const std::string_view rows = "1 + 1 = 2; 2 + 2 = 4; ! ! ! ! !";
    const Features placing{build_for_math, tiles_with_wedges};
    build(rows, placing, {._game_mode = 1});
    // The 15 tiles must all be accounted for: 9 fixed, none movable and 6 outside.
    EXPECT_EQ((std::array{count_fixed(), count_movable()}), (std::array{8 + 1, 0}));
    EXPECT_EQ(_outside.size(), 2U + 4U);

    build(rows, placing, {._game_mode = 1, ._difficulty_normalized = 1.0F});
    // At full difficulty the same 15 tiles split into 6 fixed, 5 movable and 4 outside.
    EXPECT_EQ((std::array{count_fixed(), count_movable()}), (std::array{2 + 4, 4 + 1}));
    EXPECT_EQ(_outside.size(), 4U);
    // The written board has no vacancy, so each vacant cell must come from a tile sent outside.
    EXPECT_EQ(_board.find_all_vacant_tiles().size(), _outside.size());
    // The player cannot move a fixed tile, so one away from its place in the solution would make
    // that solution unreachable.
    EXPECT_EQ(count([](const TileState& tile) {
                  return tile._is_immovable && tile._tile_position != tile._position_in_solution;
              }),
              0);

    // A preview shows the solved board: everything is fixed and nothing is taken out.
    build(rows, placing, {._is_preview_mode = true});
    EXPECT_EQ(count_fixed(), 15);
    EXPECT_TRUE(_outside.empty());
}

TEST_F(PuzzleTest, CrosswordSendsEveryFreeLetterOutside) {
    build("w i n t e r", {feature_pellamy, tiles_with_wedges}, {._difficulty_normalized = 1.0F});
    EXPECT_EQ(count_movable(), 0);
    // Of the six letters one stays on the board, and it is fixed, since none is movable.
    EXPECT_EQ(_outside.size(), 5U);
}

TEST_F(PuzzleTest, WedgesOnABoardOfOneTileFixItAndSendNothingOut) {
    // Taking out the only tile would leave an empty board, so it stays and is fixed, whether a
    // number or a blank.
    for (const std::string_view rows : {"1 .", "! ."}) {
        build(rows, {build_for_math, tiles_with_wedges}, {._game_mode = 4});
        EXPECT_EQ(count_fixed(), 1);
        EXPECT_TRUE(_outside.empty());
    }
}

TEST_F(PuzzleTest, FirstDiceLevelsGetSevens) {
    const Features sevens{build_flavor_orrick, build_for_auto_merge_3};
    // The first two levels get two sevens, the next two get one, and from then on there are none.
    for (const auto& [level_id, amount] : {std::pair{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}}) {
        build(". . . . .; . . . . .", sevens, {._level_id = level_id, ._unique_seed = level_id});
        EXPECT_EQ(count_dice(die_value_seven, die_value_seven), amount);
        EXPECT_GE(count_dice(0, 5), 2);
        EXPECT_LE(count_dice(0, 5), 6);
    }

    // One cell has room for one die only, and it comes out as a 6.
    build(".", sevens, {});
    EXPECT_EQ(faces_of(_board), "6");
}

TEST_F(PuzzleTest, RivalOwnsTheSpawnDiceAndMoreAsItGetsHarder) {
    const std::string_view rows = "@ . . . .; . . . . @";
    const auto count_rival = [this] { return count(&TileState::_is_belong_to_opponent); };
    build(rows, {feature_dice_war}, {});
    // At the lowest difficulty the rival's dice are just the two on the spawn cells.
    EXPECT_EQ(count_rival(), 2);
    EXPECT_TRUE(_board.spawn_list_get_vacant().empty());

    build(rows, {feature_dice_war}, {._difficulty_normalized = 1.0F});
    EXPECT_GT(count_rival(), 2);
    EXPECT_EQ(count_movable(), 0);
}

TEST_F(PuzzleTest, NoShippedDiceBoardOpensWithDiceThatMerge) {
    // Battles are sampled with many seeds, while other levels have one fixed seed and need a
    // single start. The constant seed of the generator keeps the sample the same from run to run.
    constexpr int battles_per_board = 50;
    Random battle_seeds{1};
    int merging = 0;
    std::string first;
    for (const std::string_view name : {"sevens", "dice-duel", "conquest"}) {
        const GameDefinition game = load_game_definition(games_folder() / name);
        // A battle's board comes from seeds drawn anew at every start.
        const bool is_battle = game._features.is_support(feature_map);
        const std::vector<LevelsSequence>& modes = game._all_levels._levels_sequences;
        for (int mode = 0; mode < std::ssize(modes); ++mode) {
            for (int id = 0; id < std::ssize(modes[mode]._levels_data); ++id) {
                const BoardDataForLevel& layout = *modes[mode]._levels_data[id].board_data;
                for (int start = 0; start < (is_battle ? battles_per_board : 1); ++start) {
                    const std::int32_t seed = is_battle
                                                  ? battle_seeds.range(std::numeric_limits<std::int32_t>::min(),
                                                                       std::numeric_limits<std::int32_t>::max())
                                                  : unique_seed(level_seed(mode, id), game._unique_seed_for_flavor);
                    for (const float difficulty : {0.0F, game._default_difficulty, 1.0F}) {
                        // The state is made anew from the layout each time, because building
                        // alters it.
                        build(board_data_to_board_state(layout), game._features,
                              {._game_mode = mode,
                               ._level_id = id,
                               ._difficulty_normalized = difficulty,
                               ._time_seed = seed,
                               ._unique_seed = seed});
                        // The counter is raised only when groups were found, so all failures are
                        // counted but only the first is described.
                        if (!merging_groups(_board).empty() && merging++ == 0) {
                            first = fmt::format("{} mode {} level {} at {}: {}", name, mode, id + 1, difficulty,
                                                faces_of(_board));
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(merging, 0) << "first " << first;
}

TEST_F(PuzzleTest, OnlyDiceThatWouldMergeAreRolledAgain) {
    const std::string_view rows = "@ . . . .; . . . . .; . . . . .; . . . . @";
    int rolled_again = 0;
    for (const Features& features :
         {Features{build_flavor_orrick, build_for_auto_merge_3}, Features{feature_dice_war, build_for_auto_merge_3}}) {
        for (int seed = 0; seed < 200; ++seed) {
            const PuzzleRecipe recipe{
                ._level_id = 4, ._difficulty_normalized = 0.5F, ._time_seed = seed, ._unique_seed = seed};
            BoardLogicalState drawn = written_board(rows);
            // Repeats by hand the first draw that build makes from the same recipe, spawn dice
            // before the others. The comparison below relies on equal seeds giving equal dice.
            DiceLayout fill{drawn, features, recipe._difficulty_normalized, _random};
            if (features.is_support(feature_dice_war)) {
                (void)fill.dice_merge_board_generate_spawn(seed);
            }
            (void)fill.dice_merge_board_generate_non_spawn(seed, recipe._level_id);
            // Collects the cells that would have merged; only these may differ after the build.
            std::vector<IVec2> merging;
            for (const std::vector<IVec2>& group : merging_groups(drawn)) {
                merging.insert(merging.end(), group.begin(), group.end());
            }

            build(rows, features, recipe);
            EXPECT_TRUE(merging_groups(_board).empty()) << faces_of(_board);
            for (const IVec2 cell : drawn.all_positions()) {
                const TileStatePtr before = drawn.board_get_tile(cell);
                const TileStatePtr after = _board.board_get_tile(cell);
                if (before->serialize() == after->serialize()) {
                    continue;
                }
                ++rolled_again;
                // A changed die must come from a merging group, and it keeps its owner and remains
                // a number.
                EXPECT_EQ(std::ranges::count(merging, cell), 1) << faces_of(drawn) << " became " << faces_of(_board);
                EXPECT_EQ(before->_is_belong_to_opponent, after->_is_belong_to_opponent);
                EXPECT_TRUE(TileState::tile_value_is_number(after));
            }
        }
    }
    // Without any second roll, the checks inside the loop would have proved nothing.
    EXPECT_GT(rolled_again, 0);
}

TEST_F(PuzzleTest, HarderTossesAreLower) {
    const auto mean_toss = [this](float difficulty) {
        // So many tosses bring the average close enough to its true value for a tolerance of 0.1.
        constexpr int tosses = 4000;
        int sum = 0;
        for (int toss = 0; toss < tosses; ++toss) {
            sum += unfair_toss(difficulty, _random);
        }
        return sum / static_cast<double>(tosses);
    };
    EXPECT_NEAR(mean_toss(0.0F), 3.0, 0.1);
    EXPECT_NEAR(mean_toss(1.0F), 1.35, 0.1);
    // A damaged save may hold any number.
    EXPECT_NEAR(mean_toss(-3.0F), 3.0, 0.1);
    // A difficulty that is no number counts as the easiest, like a negative one, and a huge one as
    // the hardest.
    EXPECT_NEAR(mean_toss(std::numeric_limits<float>::quiet_NaN()), 3.0, 0.1);
    EXPECT_NEAR(mean_toss(1e30F), 1.35, 0.1);
}

TEST_F(PuzzleTest, OutsideListIsSortedAsText) {
    TileStates outside;
    for (const std::string_view text : {"9", "=", "10", "!", "×", "2"}) {
        outside.push_back(written_tile(text));
    }
    sort_outside_list(outside, _random);
    std::string order;
    for (const TileStatePtr& tile : outside) {
        order += tile->serialize() + " ";
        // Tiles in the list stand on no cell, so they must not carry a board position.
        EXPECT_TRUE(BoardLogicalState::is_invalid_position(tile));
    }
    // Symbols come before numbers, which plain byte order would not give for × and =. Numbers are
    // compared as text, so 10 precedes 2.
    EXPECT_EQ(order, "! × = 10 2 9 ");
}

} // namespace
} // namespace tw
