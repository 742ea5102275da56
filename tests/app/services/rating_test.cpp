/*
 * Checks the question that asks for a rating: when it appears, what each answer opens and logs,
 * and that the interrupted action then goes on once. The fixture allows the question, which a test
 * brings up by a second occasion such as a restart, a win or a return to the menu. While it shows,
 * that action is held back; the answer releases it. The results are read from the driver state,
 * from the rating manager and from counts in the event log.
 */
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/widgets/image.h"
#include "play/tap_solver.h"
#include "services/rating/rating_manager.h"
#include "services_test.h"

namespace tw {
namespace {

using testing::Contains;
using testing::Not;

class Rating : public ServicesTest {
protected:
    // Set in the constructor because the tests launch the game later, with the options in force by
    // then.
    Rating() { _may_ask_for_rating = true; }

    void enter_level() const {
        press("main/play_0");
        close_popups();
    }

    /// The first occasion only counts.
    void restart_until_asked() const {
        enter_level();
        press("game/restart");
        ASSERT_FALSE(rating().is_showing());
        close_popups();
        press("game/restart");
        ASSERT_THAT(state()._popups, Contains("rating_question"));
    }

    /// A letter for each star: full, half or empty.
    [[nodiscard]] std::string stars() const {
        // Compares sprites, not fill amounts, so the manager's own full and half sprites are the
        // reference. Four and a half stars read "FFFFH".
        std::string row;
        for (const Image* star : rating()._stars_images_list) {
            row += star->sprite() == rating()._star_full ? 'F' : star->sprite() == rating()._star_half ? 'H' : 'E';
        }
        return row;
    }

    [[nodiscard]] RatingManager& rating() const { return *components()._rating_manager; }
};

TEST_F(Rating, EveryAnswerGoesOnExactlyOnce) {
    struct Answer {
        std::string _event;
        int _stars;
        /// Empty for the back key.
        std::string _button;
        std::string _opened;
    };
    const std::vector<Answer> answers{{"rating_later", 2, "popup/close", ""},
                                      {"rating_escape", 0, "", ""},
                                      {"rating_rate_low", 3, "popup/rate", ""},
                                      {"rating_report", 1, "popup/report", "mailto:help@example.org"},
                                      {"rating_rate_high", 4, "popup/rate", "https://example.org/rate"},
                                      {"rating_rate_high", 0, "popup/rate", "https://example.org/rate"}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer._event);
        // Each answer gets a data folder of its own, so neither the saved answer nor the event log
        // carries over. The stars are part of the name because "rating_rate_high" occurs twice,
        // giving "rating_rate_high4" and "rating_rate_high0".
        _options._data_folder = _data_folder.path() / fmt::format("{}{}", answer._event, answer._stars);
        launch_with_links();
        restart_until_asked();
        EXPECT_EQ(stars(), "FFFFH");
        if (answer._stars > 0) {
            // The buttons count from zero: three stars press "popup/star_2" and the row then reads
            // "FFFEE". With zero stars the proposed rating is left untouched.
            press(fmt::format("popup/star_{}", answer._stars - 1));
            EXPECT_EQ(stars(), std::string(answer._stars, 'F') + std::string(5 - answer._stars, 'E'));
        }
        // Entering and the first restart make two starts. The second restart waits behind the
        // question, and its start is the third, logged after the answer.
        EXPECT_EQ(times_logged_as_event("level_start"), 2);

        answer._button.empty() ? driver().back() : driver().press(answer._button);
        driver().wait(2s);
        EXPECT_FALSE(rating().is_showing());
        EXPECT_EQ(state()._window, "game");
        EXPECT_EQ(times_logged_as_event("level_start"), 3);
        EXPECT_EQ(times_logged_as_event(answer._event), 1);
        const std::vector<std::string> opened = state()._opened;
        // The count carries the check for answers that open nothing, as an empty prefix matches
        // any text and `Each` accepts an empty list.
        EXPECT_EQ(opened.size(), answer._opened.empty() ? 0U : 1U);
        EXPECT_THAT(opened, testing::Each(testing::StartsWith(answer._opened)));

        close_popups();
        press("game/restart");
        EXPECT_FALSE(rating().is_showing()) << "asked twice in one run";
        relaunch();
        enter_level();
        press("game/menu");
        // Only a high rating settles the matter for good; after any other answer the next run asks
        // again.
        EXPECT_EQ(rating().is_showing(), answer._event != "rating_rate_high");
    }
}

TEST_F(Rating, AWinWaitsForTheAnswerAndNothingLeadsNowhere) {
    launch("numbers");
    enter_level();
    press("game/restart");
    close_popups();
    ASSERT_TRUE(win_by_taps(driver()));
    driver().wait(10s);
    ASSERT_TRUE(rating().is_showing());
    // The won level is still in place, so the next one is not loaded while the question waits.
    // After the answer it is gone or replaced.
    EXPECT_TRUE(state()._level->_is_won);
    EXPECT_EQ(state().find_control("popup/report"), nullptr);

    press("popup/rate");
    EXPECT_THAT(state()._opened, testing::IsEmpty());
    EXPECT_FALSE(state()._level && state()._level->_is_won);
}

TEST_F(Rating, ALevelThatEndsBehindThePromptIsNotLeftAsWell) {
    launch("numbers");
    enter_level();
    press("game/restart");
    close_popups();
    press("game/menu");
    // The level completes while the question raised by the menu button is still open. Closing the
    // question must then not leave for the menu as well, so the window stays "game".
    components()._levels_manager->notify_level_completed(true);
    press("popup/close");
    EXPECT_EQ(state()._window, "game");
    driver().wait(10s);
    EXPECT_THAT(state()._popups, Not(Contains("rating_question")));
    EXPECT_EQ(times_logged_as_event("level_end"), 2);
}

} // namespace
} // namespace tw
