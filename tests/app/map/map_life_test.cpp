/*
 * Lets the virtual clock run over the map and checks how strengths move, what leaving the map or a
 * clock set back does to them, and what becomes of a saved map that cannot be used. The tests
 * change ownership with flip, let time pass through the driver, and read the live map objects. The
 * last one sends its damage through the save controller and reopens the game, so the map is judged
 * as it is loaded.
 */
#include "core/save/controller/persistent_data_controller.h"
#include "map/map_awards_controller.h"
#include "play/map_test.h"

namespace tw {
namespace {

using MapLife = MapTest;

TEST_F(MapLife, OnlyTheFrontChangesAndOnlyWhileTheMapShows) {
    flip(millbrook, 90);
    const int ally_before = strength(saltmarsh);
    // The capital serves as the control: it has to stay exactly equal while the other two move.
    const int far_before = strength(capital);
    driver().wait(90s);
    EXPECT_LT(strength(millbrook), 90);
    EXPECT_GT(strength(saltmarsh), ally_before);
    EXPECT_EQ(strength(capital), far_before);
    EXPECT_TRUE(location(home).is_strength_maxed_out());

    press("map/menu");
    // Read after the press, so that what the map still did up to leaving is not counted as a
    // change during the wait.
    const int on_leaving = strength(millbrook);
    driver().wait(90s);
    EXPECT_EQ(strength(millbrook), on_leaving);
}

TEST_F(MapLife, SettingTheClockBackHandsOverNothing) {
    driver().wait(60s);
    driver().clock().set_utc_now(driver().clock().utc_now() - 24h);
    driver().wait(60s);
    // Nothing has been flipped, so the player's locations must still be exactly those marked as
    // start, in both directions.
    for (const MapUnit* other : locations_of(*map().map_state())) {
        EXPECT_EQ(other->is_players(), other->data()._is_start);
    }
}

TEST_F(MapLife, AnUnusableSavedMapIsKeptAsideAndBegunAnewWithItsAwards) {
    using Damage = void (*)(MapState&);
    // Each entry breaks one thing in a map that is otherwise usable. The number printed on failure
    // is the entry's place counted from one: 3 is the road from home to the id 99.
    const std::vector<Damage> damages{
        [](MapState& saved) { saved._all_units._group.clear(); },
        [](MapState& saved) { saved._all_roads_data.clear(); },
        [](MapState& saved) { saved._all_roads_data.push_back(RoadData::factory(home, 99)); },
        [](MapState& saved) { saved._all_units._group.at(home)->_is_start = false; },
        [](MapState& saved) { saved._all_units._group.at(saltmarsh)->_id = millbrook; },
        [](MapState& saved) { saved._all_units._group.at(saltmarsh)->_strength_considered_max = 0; },
        [](MapState& saved) { saved._all_units._group.at(saltmarsh)->_rank = 12; },
        [](MapState& saved) { saved._all_units._group.at(saltmarsh)->_board_id = 99; },
    };
    // Flipped once, ahead of the loop, which itself flips just millbrook. The award checked in
    // each round therefore has to outlast the maps replaced so far.
    flip(capital, 100);
    for (int copies = 1; const Damage damage : damages) {
        // Captured anew in each round, so that finding it no longer the player's shows that the
        // map was begun again.
        flip(millbrook, 50);
        damage(*map().map_state());
        components()._persistent_data_controller->record_map_state(map().map_state(), true);
        reopen();

        EXPECT_FALSE(location(millbrook).is_players()) << copies;
        EXPECT_TRUE(map().awards().is_award_held(AwardIndexes::end_captured));
        // The number counts up with the rounds, so the second damage must leave a copy ending in
        // ".unusable-map-2" beside the first.
        const std::string suffix = fmt::format(".unusable-map-{}", copies++);
        const auto is_the_copy = [&suffix](const auto& file) { return file.path().extension() == suffix; };
        EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator{_data_folder.path()}, is_the_copy));
    }
}

} // namespace
} // namespace tw
