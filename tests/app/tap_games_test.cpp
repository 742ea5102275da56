/*
 * Plays the games that are solved by sliding or swapping tiles, using computed taps. Two tests go
 * through the real interface: they enter a level, win it and look at what is loaded, saved and
 * listed. The third leaves the interface out and applies planned moves to bare board states, which
 * makes it cheap enough to cover many levels. The games are selected from their definition files
 * before any of them is launched.
 */
#include "board/rules/puzzle.h"
#include "board/rules/solution_verifier.h"
#include "core/save/controller/persistent_data_controller.h"
#include "play/game_test.h"
#include "play/tap_planner.h"
#include "play/tap_solver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

constexpr Seconds celebration_time = 10s;

std::vector<std::string> tap_games() {
    std::vector<std::string> names = shipped_games();
    // Drops a game only if it has neither switch; one of the two is enough to stay.
    std::erase_if(names, [](const std::string& name) {
        const Features features = Features::from_data(Data::load(games_folder() / name / "game.json")["switches"]);
        return !features.is_support_any({Feature::build_for_sliding, Feature::build_for_swapping});
    });
    return names;
}

class TapGames : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    [[nodiscard]] const GameDefinition& game() const { return driver().session().game(); }
    /// Such a game's menu has a button for each level in place of a list, and a win deals the same level anew.
    [[nodiscard]] bool replays_levels() const { return game()._features.is_support(Feature::build_flavor_ardrell); }

    // Popups can cover the menu as well as the freshly entered level, so they are closed on both
    // sides of the press.
    void play(int menu_button) {
        close_popups();
        press(fmt::format("main/play_{}", menu_button));
        close_popups();
    }

    /// What is written on a control.
    [[nodiscard]] std::vector<std::string> texts_on(std::string_view id) const {
        const DriverState shown = state();
        const DriverState::Control* control = shown.find_control(id);
        std::vector<std::string> texts;
        for (const DriverState::Label& label : shown._texts) {
            // A label belongs to the control when its centre lies inside the control's rectangle,
            // so overhanging text still counts. A control that is not shown gives an empty list.
            if (control != nullptr && control->_rect.contains(label._rect.center())) {
                texts.push_back(label._text);
            }
        }
        return texts;
    }
};

TEST_P(TapGames, AWinLoadsTheNextLevelAndShowsInTheListAfterARestart) {
    launch(GetParam());
    play(0);
    ASSERT_TRUE(win_by_taps(driver()));

    driver().wait(celebration_time);
    const DriverState::Level next = state()._level.value();
    // A game that replays its level stays at 0; the others move from level 0 to level 1. Untouched
    // and not won, it must be a fresh load in either case.
    EXPECT_EQ(next._id, replays_levels() ? 0 : 1);
    EXPECT_FALSE(next._is_won);
    EXPECT_EQ(next._touches, 0);

    relaunch();
    const auto& saved = components()._persistent_data_controller->get_game_mode_save(GameMode::GAME_MODE_FIRST);
    EXPECT_EQ(saved._level_scores.at(0)._play_victories, 1U);
    if (replays_levels()) {
        return;
    }
    close_popups();
    press("main/levels");
    // A level shows its number, its wins and its attempts.
    EXPECT_EQ(texts_on("levels/level_0"), (std::vector<std::string>{"1", "1", "1"}));
    // The list shows its number 2, and the absence of "1" means no win and no attempt has been
    // counted for it yet.
    EXPECT_THAT(texts_on("levels/level_1"), AllOf(Contains("2"), Not(Contains("1"))));
}

TEST_P(TapGames, TheLastMenuButtonsLevelCanBeWon) {
    launch(GetParam());
    const std::vector<LevelsSequence>& modes = game()._all_levels._levels_sequences;
    // Where buttons stand for levels, the last one is the last level of the first sequence;
    // elsewhere it is the last sequence. Three of them give button 2.
    play(static_cast<int>(replays_levels() ? modes.front()._levels_data.size() : modes.size()) - 1);
    EXPECT_TRUE(win_by_taps(driver()));
}

/// Makes the planned taps on the bare board, by the rules that the gestures follow.
void tap_through(BoardLogicalState& board, const BoardLogicalState& solved, bool is_sliding) {
    if (!is_sliding) {
        const std::vector<IVec2> taps = plan_swaps(board, solved);
        // Swaps come as pairs of taps in one flat list: entries 0 and 1 are the first swap, 2 and
        // 3 the second. The planner must return an even number.
        for (std::size_t first = 0; first < taps.size(); first += 2) {
            board.swap_tiles(taps[first], taps[first + 1]);
        }
        return;
    }
    for (const IVec2& tap : plan_slides(board, solved)) {
        // A planned tap that could move nothing has no value here, and the test fails by the
        // exception.
        const TileRun run =
            board.tile_check_can_move_multiple_horizontally_or_vertically_and_get_movable_tiles(tap).value();
        // Each cell trades places with the next one in the direction of the move, so the tile
        // beside the gap must come first: "A B _" turns into "A _ B" and then "_ A B".
        for (const IVec2& cell : run._tiles) {
            board.swap_tiles(cell, cell + cell_offset(run._move_direction));
        }
    }
}

TEST_P(TapGames, HardShufflesCanBeUndoneByTaps) {
    const GameDefinition game = load_game_definition(games_folder() / GetParam());
    const auto verifier = solution_verifier_new(game._features);
    // A short run takes levels 0, 3, 6 and so on.
    const std::size_t stride = is_full_run() ? 1 : 3;
    Random random;
    for (const LevelsSequence& mode : game._all_levels._levels_sequences) {
        for (std::size_t id = 0; id < mode._levels_data.size(); id += stride) {
            const LevelData& level = mode._levels_data[id];
            BoardLogicalState board = board_data_to_board_state(*level.board_data);
            // The solution is taken while the board is still in order; `make_puzzle` shuffles that
            // same board afterwards.
            verifier->set_proper_solution(board);
            const PuzzleRecipe recipe{._difficulty_normalized = 0.7F, ._time_seed = static_cast<int>(id)};
            // The states returned here are needed again for the final check, which judges them
            // together with the board.
            const TileStates outside = make_puzzle(board, *verifier, game._features, recipe, random);

            tap_through(board, verifier->get_proper_solution(), game._features.is_support(Feature::build_for_sliding));
            EXPECT_TRUE(verifier->is_valid_solution(board, outside)._is_solved) << level._source;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TapGames, testing::ValuesIn(tap_games()), name_as_test);

} // namespace
} // namespace tw
