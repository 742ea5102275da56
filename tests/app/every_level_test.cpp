#include "play/board_player.h"
#include "play/game_test.h"
#include "play/random_player.h"
#include "play/tap_solver.h"

namespace tw {
namespace {

/// The sliding shuffle is then long enough to be one, and still quick to undo.
constexpr float low_difficulty = 0.25F;

/// The story, the dice games and the cube have players of their own.
std::vector<std::string> puzzle_games() {
    std::vector<std::string> names = shipped_games();
    std::erase_if(names, [](const std::string& name) {
        const Features features = load_game_definition(games_folder() / name)._features;
        return !features.is_support(Feature::feature_board) ||
               features.is_support_any({Feature::build_for_dice, Feature::feature_pellamy});
    });
    return names;
}

class EveryLevel : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    [[nodiscard]] bool has(Feature feature) const { return components()._features->is_support(feature); }

    void slide_difficulty_to(float difficulty) const {
        const Rect slider = state().find_control("main/difficulty")->_rect;
        driver().tap({slider._min.x + slider._size.x * difficulty, slider.center().y});
    }

    void win(std::size_t mode, std::size_t level) const {
        SCOPED_TRACE(fmt::format("mode {}, level {}", mode, level));
        close_popups();
        const DriverState::Level playing = state()._level.value();
        ASSERT_EQ(std::pair(playing._mode, playing._id), (std::pair<int, int>(mode, level)));
        ASSERT_TRUE(has(Feature::outside_list) ? BoardPlayer{driver()}.win_by_drags() : win_by_taps(driver()));
        driver().wait(6s);
    }
};

TEST_P(EveryLevel, IsWonByPointer) {
    launch(GetParam());
    if (has(Feature::build_for_sliding)) {
        slide_difficulty_to(low_difficulty);
    }
    const std::vector<LevelsSequence>& modes = driver().session().game()._all_levels._levels_sequences;
    for (std::size_t mode = 0; mode < modes.size(); ++mode) {
        const std::size_t levels = modes[mode]._levels_data.size();
        for (std::size_t level = 0; level < (is_full_run() ? levels : std::min<std::size_t>(levels, 1)); ++level) {
            // The numbers game has a menu button for each level; the others go on to the next by themselves.
            if (level == 0 || has(Feature::build_flavor_ardrell)) {
                ASSERT_TRUE(return_to_menu(driver()));
                press(fmt::format("main/play_{}", mode + level));
            }
            ASSERT_NO_FATAL_FAILURE(win(mode, level));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, EveryLevel, testing::ValuesIn(puzzle_games()), name_as_test);

} // namespace
} // namespace tw
