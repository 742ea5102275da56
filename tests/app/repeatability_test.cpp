/*
 * Plays a game twice from an empty save with the same random player and expects the same run both
 * times. The state after each action is recorded as JSON and the last frame as a bitmap. The
 * answers are compared first, so a difference is reported at the action where the two runs part.
 */
#include "driver/commands.h"
#include "engine/render/bitmap.h"
#include "play/game_test.h"
#include "play/random_player.h"

namespace tw {
namespace {

class Repeatability : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    struct Recording {
        std::vector<std::string> _answers;
        Bitmap _last_picture;
    };

    Recording play_from_an_empty_save() {
        // The same folder both times, since the outcome of sharing names it.
        _options._data_folder = _data_folder.path() / "game";
        remove_all(_options._data_folder);
        launch(GetParam());
        // An ASSERT would not compile here, since it returns without a value from a function that
        // has to give one.
        EXPECT_TRUE(enter_a_level(driver()));

        Recording recording;
        // The same seed in both runs, so the same states lead to the same actions.
        RandomPlayer player(1);
        while (driver().clock().elapsed() < 40s && !driver().has_quit()) {
            player.act(driver());
            recording._answers.push_back(to_json(state()));
        }
        // Taken before quitting, while there is still a game to draw.
        recording._last_picture = driver().shot();
        quit();
        return recording;
    }
};

TEST_P(Repeatability, TheSameCommandsGiveTheSameAnswersAndPicture) {
    const Recording first = play_from_an_empty_save();
    const Recording second = play_from_an_empty_save();
    // Two empty recordings would be equal too, and would show nothing.
    ASSERT_FALSE(first._answers.empty());
    ASSERT_EQ(first._answers.size(), second._answers.size());
    for (std::size_t index = 0; index < first._answers.size(); ++index) {
        ASSERT_EQ(first._answers[index], second._answers[index]) << "after action " << index;
    }
    // Compared inside EXPECT_TRUE, so that a difference does not print the bytes of both pictures.
    EXPECT_TRUE(first._last_picture._bytes == second._last_picture._bytes);
}

INSTANTIATE_TEST_SUITE_P(Games, Repeatability,
                         testing::ValuesIn(is_full_run() ? shipped_games()
                                                         : std::vector<std::string>{"conquest", "sevens", "tilt"}),
                         name_as_test);

} // namespace
} // namespace tw
