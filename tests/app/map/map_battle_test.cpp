/*
 * Checks how a battle's points change the owner and strength of a map location, and what the
 * player is shown for it. Some tests set strength and score directly to get exact numbers, while
 * others let a dice player fight through the driver. Points work against an opponent's location
 * and add to one of the player's. Awards are read from the popups that appear on coming back to
 * the map, and reopening the game shows what was saved.
 */
#include "board/score_counter.h"
#include "map/map_awards_controller.h"
#include "play/dice_player.h"
#include "play/map_test.h"
#include "ui/game/battle_display.h"

#include <algorithm>

namespace tw {
namespace {

using Popups = std::vector<std::string>;

class MapBattle : public MapTest {
protected:
    /// Starts a battle for a location of that strength out of 1000, which no opening merge can take.
    void begin_battle_at(int id, int strength) const {
        begin_battle(id);
        driver().wait(8s);
        close_popups();
        // Written once the battle is open, over whatever strength the location had, so the test
        // works from known numbers.
        location(id).data()._strength_current = strength;
        location(id).data()._strength_considered_max = 1000;
    }

    void set_score(int score) const {
        // The start score has to be in place before the reset that puts it into effect. The second
        // of waiting lets the display and its popups catch up.
        components()._score_counter->reset_start_score(static_cast<float>(score));
        components()._score_counter->reset();
        driver().wait(1s);
    }

    /// Plays until the battle is won, the location is at full strength, or the board is full; then returns to the map.
    void fight_for(int id) const {
        constexpr int most_moves = 200;
        begin_battle(id);
        DicePlayer player{driver()};
        // Reads the level without a check, so the loop below asks for the level first.
        const auto is_enough = [this] {
            const int points = state()._level->_points;
            const BattleStrength battle = map().calculate_ui_slider_strength_and_action_for_current_battle(points);
            return battle._is_player_conquered && battle._strength_normalized >= 1.0F;
        };
        for (int move = 0; move < most_moves && state()._level && !is_enough(); ++move) {
            // No move with a popup open is not the end: the popup is closed and the next round
            // tries again. No move and no popup means that the board is stuck.
            if (!player.play_move() && state()._popups.empty()) {
                break;
            }
            close_popups();
        }
        for (int second = 0; second < 60 && state()._window != "map"; ++second) {
            const DriverState now = state();
            // Tried in this order, one press a second, since an open popup has to go before the
            // buttons behind it. After 60 tries it returns wherever it is, so callers check the
            // window themselves.
            for (const char* way_out : {"popup/close", "game/continue", "game/map"}) {
                if (const auto* control = now.find_control(way_out); control != nullptr && control->_is_enabled) {
                    driver().press(way_out);
                    break;
                }
            }
            driver().wait(1s);
        }
    }

    /// The weakest location that can be attacked, or else the first of the player's that is not at full strength.
    [[nodiscard]] const MapUnit* next_goal() const {
        std::vector<MapUnit*> goals = locations_of(*map().map_state());
        std::erase_if(goals, [this](const MapUnit* goal) {
            return goal->is_players() ? goal->is_strength_maxed_out()
                                      : !map().front().provision_path_is_opponent_can_be_attacked(*goal);
        });
        // Pairs compare the owner first, and false sorts before true. An opponent's location at
        // 900 therefore goes before the player's own at 10, and strength decides only within the
        // same owner.
        const auto effort = [](const MapUnit* goal) {
            return std::pair{goal->is_players(), goal->data()._strength_current};
        };
        return goals.empty() ? nullptr : std::ranges::min(goals, {}, effort);
    }
};

TEST_F(MapBattle, ABattleTakesALocationAndItIsStillTakenAfterARestart) {
    fight_for(millbrook);
    ASSERT_EQ(state()._window, "map");
    EXPECT_EQ(state()._map->at(millbrook)._owner, "player");
    reopen();
    EXPECT_EQ(state()._map->at(millbrook)._owner, "player");
    EXPECT_TRUE(location(saltmarsh).is_target_show());
}

TEST_F(MapBattle, PointsGoToTheStrengthOfTheLocation) {
    // Against an opponent, points are subtracted: 20 - (-10) = 30, and 20 - 20 = 0 does not yet
    // take the location. 20 - 35 falls below zero, so it changes hands with the 15 left over. For
    // the player they are added: 15 + 40 = 55, 15 - 15 = 0 still holds, and 4 - 10 loses it with
    // 6.
    struct Case {
        int _strength, _points;
        bool _is_players_after;
        int _strength_after;
    };
    // Each case begins with the owner that the one before it left.
    for (const Case& battle : {Case{20, -10, false, 30},
                               {20, 20, false, 0},
                               {20, 35, true, 15},
                               {15, 40, true, 55},
                               {15, -15, true, 0},
                               {4, -10, false, 6}}) {
        begin_battle_at(millbrook, battle._strength);
        map().from_level_done(battle._points, true);
        EXPECT_EQ(location(millbrook).is_players(), battle._is_players_after) << battle._points;
        EXPECT_EQ(strength(millbrook), battle._strength_after) << battle._points;
        // Leaving the battle would charge its fee to the location.
        set_score(0);
        press("game/menu");
        press("main/map");
    }
}

TEST_F(MapBattle, TheDisplayCheersOnceForTheConquestAndOnceForFullStrength) {
    begin_battle_at(millbrook, 600);
    set_score(0);
    // 600 - 100 leaves 500 of 1000, shown as 50 %. At 610 the player holds a mere 10, too little
    // for a cheer, and at 850 it is 250, or 25 %. 1600 reaches the full 1000, and going beyond it
    // must not cheer again.
    set_score(100);
    EXPECT_TRUE(state().shows_text("50 %"));
    set_score(610);
    EXPECT_EQ(state()._popups, Popups{}) << "too weak a hold";
    set_score(850);
    EXPECT_EQ(state()._popups, Popups{"location_won"});
    close_popups();
    EXPECT_TRUE(state().shows_text("25 %"));
    set_score(1600);
    EXPECT_EQ(state()._popups, Popups{"location_max_strength"});
    close_popups();
    set_score(1700);
    EXPECT_EQ(state()._popups, Popups{});
}

TEST_F(MapBattle, ARestartAfterTheConquestIsADefenceWithANewFee) {
    begin_battle_at(millbrook, 600);
    set_score(1100);
    close_popups();
    driver().press("game/restart");
    // 1100 points against 600 leave 500 for the player. The restart keeps that result, so another
    // 250 points make 750 of 1000.
    EXPECT_EQ(strength(millbrook), 500);
    components()._score_counter->reset();
    EXPECT_EQ(state()._level->_points, -25);

    const BattleStrength battle = map().calculate_ui_slider_strength_and_action_for_current_battle(250);
    EXPECT_TRUE(battle._is_player_conquered);
    EXPECT_FLOAT_EQ(battle._strength_normalized, 0.75F);
}

TEST_F(MapBattle, TheThreeAwardsComeInOrderGreetThePlayerAndLast) {
    // Leaves the map and enters it again, because awards are greeted on entry, and closes the
    // popups so that the next call sees new ones alone.
    const auto popups_on_return = [this] {
        press("map/menu");
        press("main/map");
        Popups popups = state()._popups;
        close_popups();
        return popups;
    };
    press("map/new_king");
    EXPECT_EQ(state()._popups, Popups{"new_king_before"});
    close_popups();

    flip(capital, 100);
    EXPECT_EQ(popups_on_return(), Popups{"new_king_after"});
    // A second return must be silent, as each award is announced once.
    EXPECT_EQ(popups_on_return(), Popups{});
    const std::vector<MapUnit*> locations = locations_of(*map().map_state());
    for (const MapUnit* other : locations) {
        if (!other->is_players()) {
            // Checked before each capture, so the award cannot come while a location is still
            // missing.
            EXPECT_FALSE(map().awards().is_award_held(AwardIndexes::all_captured));
            flip(other->data()._id, 1);
        }
    }
    EXPECT_EQ(popups_on_return(), Popups{"capture_all_after"});
    for (MapUnit* other : locations) {
        EXPECT_FALSE(map().awards().is_award_held(AwardIndexes::all_full));
        map().map_unit_strength_change(*other, other->data()._strength_considered_max);
    }
    EXPECT_EQ(popups_on_return(), Popups{"greatest_kingdom_after"});

    reopen();
    press("map/greatest_kingdom");
    // Asked for by its button after a restart, the award shows its "after" message, so it was
    // saved as held.
    EXPECT_EQ(state()._popups, Popups{"greatest_kingdom_after"});
}

TEST_F(MapBattle, AGreedyPlayerEarnsEveryAward) {
    if (!is_full_run()) {
        GTEST_SKIP() << "The whole campaign is for the full run.";
    }
    // Bounds the campaign if it stops making progress. Running into the limit shows up below as
    // awards not held.
    constexpr int most_battles = 150;
    int battles = 0;
    for (; next_goal() != nullptr && battles < most_battles; ++battles) {
        fight_for(next_goal()->data()._id);
        ASSERT_EQ(state()._window, "map");
        close_popups();
    }
    RecordProperty("battles", battles);
    for (const AwardIndexes award : all_awards) {
        EXPECT_TRUE(map().awards().is_award_held(award)) << award_message(award);
    }
}

} // namespace
} // namespace tw
