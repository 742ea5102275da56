/*
 * Plays games through the test driver to check when an ad is asked for, what it earns, and how
 * windows and controls come back afterwards. The hint tests go through enter_with_hints(), which
 * builds a temporary game and opens one level of it. Results are read from the state on screen,
 * and from the save or the booster stock where the screen does not tell.
 */
#include "board/drawer/boosters.h"
#include "core/progress/user_prizes.h"
#include "core/save/controller/persistent_data_controller.h"
#include "play/game_test.h"
#include "services/ads/advertisements_logic.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tw {
namespace {

using testing::ElementsAre;

class Ads : public GameTest {
protected:
    /// No shipped game has the hint button, so this one is a copy that turns it on.
    void enter_with_hints(int level, std::string_view ads = {}) {
        const std::filesystem::path folder = _game.path() / "hinting";
        std::filesystem::copy(games_folder() / "words-swap", folder, std::filesystem::copy_options::recursive);
        std::string definition = read_content_file(folder / "game.json");
        // The text goes in right after the first brace, so the setting becomes the object's first
        // member and its comma joins it to the next. The file is read in full beforehand, because
        // opening the stream empties it.
        std::ofstream(folder / "game.json") << definition.insert(definition.find('{') + 1, R"("hint_button": true,)");
        if (!ads.empty()) {
            // Replaces the ad settings of the copy; without an argument the copy keeps what it
            // came with.
            std::ofstream(folder / "ads.json") << ads;
        }
        launch(folder).wait(5s);
        close_popups();
        press("main/levels");
        press(fmt::format("levels/level_{}", level));
        close_popups();
    }

    /// A hint changes nothing on the board, but it records the attempt.
    [[nodiscard]] bool was_hint_granted() const {
        const auto& mode = components()._persistent_data_controller->get_game_mode_save(GameMode::SlidingLineOne);
        return mode._level_scores.at(state()._level->_id)._play_attempts > 0;
    }
    // The restart button serves as the sign for the whole lock.
    [[nodiscard]] bool are_controls_unlocked() const { return state().find_control("game/restart")->_is_enabled; }

    TemporaryFolder _game;
};

TEST_F(Ads, ABoosterOutOfStockIsEarnedByWatchingTheCardToItsEnd) {
    constexpr BoosterType bomb = BoosterType::remove_bunch_close;
    launch("sevens").wait(5s);
    press("main/play_0");
    close_popups();
    const auto stock = components()._booster->find_booster_data(bomb);
    // Takes away exactly what is in stock, so the next press finds none and offers the ad.
    components()._booster->update(bomb, -static_cast<int>(stock->_amount), 0s);

    press("game/booster_1");
    press("popup/yes");
    // Going back must not end the ad: five seconds later the card is still up and offers no
    // control.
    driver().back();
    driver().wait(5s);
    EXPECT_THAT(state()._popups, ElementsAre("video_ad"));
    EXPECT_TRUE(state()._controls.empty());

    driver().wait(3s);
    EXPECT_EQ(state()._board->_outside.back()._text, "b1");
    // One rewarded booster already lies outside the board, so the stock counts one fewer. A reward
    // of 3 would read 2 here and 3 after the restart.
    const int rewarded = components()._user_prizes->find_prize_template(bomb)->_amount_rewarded;
    EXPECT_EQ(static_cast<int>(stock->_amount), rewarded - 1);
    EXPECT_TRUE(are_controls_unlocked());

    // Left unused, the one in the drawer joins the rest.
    press("game/restart");
    close_popups();
    EXPECT_EQ(static_cast<int>(stock->_amount), rewarded);
}

TEST_F(Ads, TheFirstThreeLevelsHaveFreeHints) {
    // Level 2 is the last with a free hint; the next test takes level 3 and is asked to pay.
    enter_with_hints(2);
    press("game/hint");
    EXPECT_THAT(state()._popups, ElementsAre());
    EXPECT_TRUE(was_hint_granted());
}

TEST_F(Ads, ALaterHintCanBeDeclinedOrPaidWithACardThatMayBeSkipped) {
    enter_with_hints(3);
    press("game/hint");
    press("popup/close");
    EXPECT_TRUE(are_controls_unlocked());

    press("game/hint");
    press("popup/yes");
    EXPECT_EQ(state()._window, "before_ads");
    // The card has not run out yet, so there is no hint so far; closing it early is enough to earn
    // one.
    driver().wait(4s);
    EXPECT_FALSE(was_hint_granted());
    press("popup/close");
    EXPECT_EQ(state()._window, "game");
    EXPECT_TRUE(was_hint_granted());
    EXPECT_TRUE(are_controls_unlocked());
}

TEST_F(Ads, WithNoAdLoadedTheCurtainPassesAndTheHintIsGivenWhateverTheDate) {
    // Hints are free up to level 2, so level 3 calls for an ad, and the empty placements leave
    // none to show.
    enter_with_hints(3, R"({"last_level_of_free_hints": 2, "placements": {}})");
    press("game/hint");
    press("popup/yes");
    // The date jumps back a day during the wait, which must still end on time because it runs on
    // elapsed time.
    driver().clock().set_utc_now(driver().clock().utc_now() - 24h);
    driver().wait(1.5s);
    EXPECT_EQ(state()._window, "game");
    EXPECT_TRUE(was_hint_granted());
    // Failed loads are the only errors allowed here; Each also accepts an empty list.
    EXPECT_THAT(_log.take_errors(), testing::Each(testing::HasSubstr("could not load")));
}

TEST_F(Ads, TheRuleForLevelsAsksForAnAdAfterEveryThreeFreeOnes) {
    launch("numbers").wait(5s);
    std::string verdicts;
    for (std::uint32_t level = 1; level <= 8; ++level) {
        const auto prospect = components()._advertisements_logic->advertisements_check_necessity_before_level(level);
        verdicts += prospect._loading_necessity == AdsLoadingNecessity::required ? 'A' : '-';
    }
    // Levels 1 to 3 are free and 4 asks for an ad, then 5 to 7 are free and 8 asks again.
    EXPECT_EQ(verdicts, "---A---A");
}

} // namespace
} // namespace tw
