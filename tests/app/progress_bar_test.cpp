/*
 * Follows the progress bar inside a level: prizes flying from their markers to a button, the
 * numbers and markers of a new level, and the portrait with the player's name. Points go straight
 * into the score counter, so a test reaches an exact score without making moves. The play helper
 * launches the game anew, and a second call within a test therefore also shows what was saved.
 */
#include "board/drawer/booster_button.h"
#include "board/drawer/boosters.h"
#include "board/score_counter.h"
#include "core/events/vfx_events.h"
#include "core/progress/prize_visual.h"
#include "core/progress/user_levels_progress.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "play/game_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

class ProgressBar : public GameTest {
protected:
    void play() {
        launch("sevens");
        press("main/play_0");
        close_popups();
    }

    [[nodiscard]] UserLevelsProgress& progress() const { return *components()._user_levels_progress; }
    [[nodiscard]] PlayerData& player() const { return *components()._persistent_data_controller->get_player_data(); }
    [[nodiscard]] Node& canvas() const { return driver().session().canvas(); }
    void score(std::uint32_t points) const {
        components()._score_counter->score_add(ScoreInfo{._amount = static_cast<int>(points)});
    }

    // Markers that are not showing are left out, so the count falls by one when a prize is
    // reached.
    [[nodiscard]] std::vector<PrizeVisual*> markers() const {
        std::vector<PrizeVisual*> all = canvas().get_all_in_children<PrizeVisual>();
        std::erase_if(all, [](const PrizeVisual* marker) { return !marker->is_showing(); });
        return all;
    }

    // Compares the portrait with the sprite that the assets hand out for that name's path.
    [[nodiscard]] bool shows_avatar(const std::string& name) const {
        const Image& portrait = *canvas().find("portrait")->find("avatar")->get<Image>();
        return portrait.sprite() == driver().session().assets().sprite("art/avatars/" + name + ".svg");
    }
};

TEST_F(ProgressBar, APrizeFliesFromItsMarkerToItsButtonAndIsInTheSave) {
    play();
    const PrizeInfo prize = progress().prizes_for_level()._prizes_info_list.at(0);
    const BoosterType type = prize._prize_template->_booster_type;
    // The test puts up a button of its own for the prize's booster, so that the flight has a known
    // place to end.
    Node& button = create_rect(canvas(), "button", Placement::at(anchors::bottom, {}, Vec2{100.0F})).node();
    button.add<BoosterButton>(components(), type, button.add<Text>());
    driver().step();
    const std::uint32_t stock = components()._booster->find_booster_data(type)->_amount;
    const std::size_t prizes_ahead = markers().size();
    // Both ends are noted before scoring, because reaching the prize takes its marker out of the
    // list.
    const Vec2 from{markers().at(0)->node().position()};
    const Vec2 to{components()._booster->find_button(type)->node().position()};

    std::vector<Vec3> flight;
    // Subscribed before scoring: the event arrives within the call to score, and the flight is
    // read without another step.
    progress().hub().subscribe<EventMoving>(button, [&](const EventMoving& event) { flight = event._positions; });
    score(prize._score_in_level_to_achieve);
    // The flight is given in world positions, the marker and button in screen positions, so the
    // flight is converted before the two are compared.
    const auto on_screen = [&](Vec3 world) { return Vec2{components()._main_camera->world_to_screen(world)}; };
    // Has to hold before the two positions are read by index.
    ASSERT_EQ(flight.size(), 2U);
    EXPECT_LT(distance(on_screen(flight[0]), from), 1.0F);
    EXPECT_LT(distance(on_screen(flight[1]), to), 1.0F);
    EXPECT_NEAR(flight[0].z, -3.0F, 0.01F);
    EXPECT_EQ(markers().size(), prizes_ahead - 1);

    // The fill has just reached the place where the marker stood.
    driver().step();
    EXPECT_NEAR(rect_of(*canvas().find("progress bar")->find("fill")).world_rect().max().x, from.x, 1.0F);

    // Launches again, so the stock and the missing marker now come from the save and not from the
    // running game.
    play();
    EXPECT_EQ(components()._booster->find_booster_data(type)->_amount, stock + 1);
    EXPECT_EQ(markers().size(), prizes_ahead - 1);
}

TEST_F(ProgressBar, ANewLevelShowsItsNumbersAndThePrizesStillAhead) {
    play();
    // One point more than the level still needs.
    score(progress().level_progress_to_next_total_needed() + 1);
    const std::vector<Text*> numbers = canvas().find("progress bar")->get_all_in_children<Text>();
    EXPECT_EQ(numbers.at(0)->text(), "2");
    EXPECT_EQ(numbers.at(1)->text(), "3");
    // At the start of a level no prize has been reached yet, so there is a marker for each of
    // them.
    EXPECT_EQ(markers().size(), progress().prizes_for_level()._prizes_info_list.size());
}

TEST_F(ProgressBar, AvatarAndNicknameAreStoredOnlyWhenAppliedAndSurviveARestart) {
    // It looks like markup and has a letter outside ASCII, and has to be shown just as typed.
    const std::string nickname = "<size=9%>Zoë";
    const auto edit = [&] {
        press("game/player");
        press("popup/avatar_owl");
        press("popup/nickname");
        driver().type(nickname);
    };
    play();
    edit();
    // Closing drops the edit: the portrait stays as it was, and no nickname is stored, not even an
    // empty one.
    press("popup/close");
    EXPECT_TRUE(shows_avatar("fox"));
    EXPECT_EQ(player()._nick_name, std::nullopt);

    edit();
    press("popup/apply");
    play();
    EXPECT_TRUE(shows_avatar("owl"));
    press("game/player");
    EXPECT_TRUE(state().shows_text(nickname));
}

TEST_F(ProgressBar, AnUnknownAvatarShowsAsTheDefault) {
    launch("sevens");
    // Set after the launch and before the level is opened, so the portrait is built from a name
    // that has no picture.
    player()._avatar = "dragon";
    press("main/play_0");
    EXPECT_TRUE(shows_avatar("fox"));
}

} // namespace
} // namespace tw
