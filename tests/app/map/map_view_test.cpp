/*
 * Checks what the player sees of the map: the menu and title of a location, its target marker and
 * insignia, and the colour and flow of the roads. The fixture finds a road by its node name and
 * reads direction from the material and colour from the ribbon's points. The tests provoke changes
 * with flip and tap, then look at the scene at once or after a wait. The later ones take the map
 * down, leave it or reopen the game, and compare what comes back with what was there before.
 */
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "map/map_road.h"
#include "play/map_test.h"

namespace tw {
namespace {

class MapView : public MapTest {
protected:
    [[nodiscard]] const Ribbon& road(std::string_view name) const {
        return driver().session().scene().root().find(name)->get<MapRoad>()->band();
    }
    // The first point stands for the whole road.
    [[nodiscard]] Color color_of(std::string_view name) const { return road(name).points().front()._color; }
    // The sign of the speed gives the direction: below zero the flow runs to the end that is named
    // first, so in "R:01-03" towards 01.
    [[nodiscard]] bool flows_to_first(std::string_view name) const {
        return road(name).material()->get_float("speed") < 0.0F;
    }
    [[nodiscard]] Node& marker(int id) const { return location(id).parts()._target_sprite_renderer->node(); }
};

TEST_F(MapView, TheMenuOffersWhatSuitsTheLocation) {
    tap(millbrook);
    EXPECT_EQ(menu(), "attack cancel");
    EXPECT_TRUE(state().shows_text("Millbrook"));
    // A second tap on the same location closes its menu and takes the title away.
    tap(millbrook);
    EXPECT_EQ(menu(), "");
    EXPECT_FALSE(state().shows_text("Millbrook"));

    tap(saltmarsh);
    EXPECT_EQ(menu(), "notice");
    // Millbrook changes hands while the menu of saltmarsh is open, so the menu has to change
    // without another tap.
    flip(millbrook, 50);
    EXPECT_EQ(menu(), "attack cancel") << "an open menu follows the front";
    press("map/cancel");
    tap(millbrook);
    EXPECT_EQ(menu(), "defend cancel");

    tap(home);
    // Pressing the notice moves the selection from home to the capital.
    press("map/notice");
    EXPECT_EQ(map().selected_unit(), &location(capital));
}

TEST_F(MapView, OnlyLandThatIsJoinedToHomeSuppliesAnAttack) {
    constexpr int foxglove_camp = 7;
    // Saltmarsh is taken first, while millbrook does not yet belong to the player. It is cut off
    // from home, so the camp cannot be a target until millbrook closes the gap.
    flip(saltmarsh, 50);
    EXPECT_TRUE(location(saltmarsh).is_target_show());
    EXPECT_FALSE(location(foxglove_camp).is_target_show());
    flip(millbrook, 50);
    EXPECT_TRUE(location(foxglove_camp).is_target_show());
    EXPECT_FALSE(location(home).is_target_show());
}

TEST_F(MapView, RoadsFlowTowardsThePlayer) {
    EXPECT_TRUE(flows_to_first("R:00-01"));
    EXPECT_TRUE(flows_to_first("R:01-03"));
    EXPECT_NE(color_of("R:01-03"), color_of("R:22-23"));
    EXPECT_EQ(color_of("R:01-04"), color_of("R:22-23")) << "both ends are on the front";

    // One capture changes two roads: R:01-04 turns round and takes the colour of R:00-01, while
    // R:00-04 no longer has that colour.
    flip(barley_cross, 50);
    EXPECT_FALSE(flows_to_first("R:01-04"));
    EXPECT_EQ(color_of("R:01-04"), color_of("R:00-01"));
    EXPECT_NE(color_of("R:00-04"), color_of("R:00-01"));
}

TEST_F(MapView, InsigniaSpellTheRank) {
    // The text lists the indexes of the insignia that are active, so "013" for rank 6 means the
    // first, second and fourth.
    for (const auto& [rank, expected] : {std::pair{0, ""}, {3, "012"}, {6, "013"}, {8, "34"}, {11, "01234"}}) {
        location(capital).data()._rank = rank;
        location(capital).rank_show(true);
        std::string shown;
        for (char index = '0'; const Node* insignia : location(capital).parts()._rank_insignia) {
            // Appends one or zero copies of the digit, so that the index moves on past hidden
            // insignia too.
            shown.append(insignia->is_active() ? 1 : 0, index++);
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(MapView, AMarkerShownAgainWhileItHidesStaysAndSpinsOn) {
    flip(millbrook, 50);
    driver().wait(2s);
    // Giving millbrook back starts hiding the marker of saltmarsh. The short wait then ends before
    // the hiding does, and the third flip has to turn it round: a hide that still ran to its end
    // would leave the marker inactive or shrunk.
    flip(millbrook, 50);
    driver().wait(0.3s);
    flip(millbrook, 50);
    driver().wait(2s);
    EXPECT_TRUE(marker(saltmarsh).is_active());
    EXPECT_EQ(marker(saltmarsh).local_scale(), Vec3{1.0F});

    press("map/settings");
    // Taken once the settings are open, so it has to hold for the whole second that follows.
    const Quat paused_at = marker(saltmarsh).local_rotation();
    driver().wait(1s);
    EXPECT_EQ(marker(saltmarsh).local_rotation(), paused_at);
    press("settings/back");
    EXPECT_NE(marker(saltmarsh).local_rotation(), paused_at);
}

TEST_F(MapView, ADespawnedMapLosesNothingAndIsMadeAnewAtItsNextShowing) {
    Node& root = driver().session().scene().root();
    // Counted before the map is taken down, as the measure for the map that is made anew.
    const std::size_t roads = root.get_all_in_children<MapRoad>().size();
    flip(millbrook, 50);
    tap(saltmarsh);
    map().despawn_all();
    driver().wait(1s);
    EXPECT_EQ(menu(), "");
    EXPECT_TRUE(root.get_all_in_children<MapUnit>().empty());

    press("map/menu");
    press("main/map");
    EXPECT_EQ(root.get_all_in_children<MapRoad>().size(), roads);
    tap(saltmarsh);
    // The attack is on offer because millbrook was captured before the despawn, so this also shows
    // that the capture was kept.
    EXPECT_EQ(menu(), "attack cancel");
}

TEST_F(MapView, LeavingKeepsTheRoadsAndTheColourOfAFadingTitle) {
    // A copy, because the comparison comes after reopening, with a road that is looked up afresh.
    const std::vector<RibbonPoint> before = road("R:04-08").points();
    tap(millbrook);
    // The map is written back at its next tick, which comes before the title has faded in.
    press("map/menu");
    driver().wait(1s);
    // The title was left halfway through its fade, and that passing colour must not end up in the
    // location's data.
    EXPECT_EQ(location(millbrook).data()._title_color, colors::white);
    press("main/map");

    press("map/menu");
    reopen();
    // Has to hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(road("R:04-08").points().size(), before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        EXPECT_LT(glm::distance(road("R:04-08").points()[index]._position, before[index]._position), 0.001F);
    }
}

} // namespace
} // namespace tw
