/*
 * Covers how points turn into levels, how levels hand out prizes and how prizes change the stock
 * of boosters. The fixture puts the save, the boosters and the prize bank into one Components,
 * through which UserLevelsProgress finds them. Points added to the progress move the level kept in
 * the save's player data, and thresholds passed on the way raise the booster stock. A test calls
 * start() with a formula first, which initialises progress and then boosters, except where it
 * works on boosters or prizes alone.
 */
#include "board/drawer/booster_button.h"
#include "board/drawer/boosters.h"
#include "core/components.h"
#include "core/progress/user_levels_progress.h"
#include "core/save/controller/persistent_data_controller.h"
#include "core/save/sample_state.h"
#include "engine/text/text.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <set>
#include <tuple>

namespace tw {
namespace {

using enum BoosterType;
using enum UserLevelProgressCalculationType;
using testing::ElementsAre;
using testing::IsEmpty;

PrizeTemplate on_every_level(BoosterType type) {
    return {._booster_type = type, ._appearance_frequency = 1};
}

// A set drops duplicates and sorts by the enum, so the result tells which types were chosen but
// neither how often nor in what order.
std::set<BoosterType> types_of(const PrizesForLevel& prizes) {
    std::set<BoosterType> types;
    for (const PrizeInfo& prize : prizes._prizes_info_list) {
        types.insert(prize._prize_template->_booster_type);
    }
    return types;
}

/// A scene with neither bar nor drawer.
class PlayerProgress : public SceneTest {
protected:
    PlayerProgress() {
        _components._persistent_data_controller = &_save;
        _components._booster = &_boosters;
        _components._user_prizes =
            &add<UserPrizes>(PrizesBank{{on_every_level(remove_one), on_every_level(remove_line)}}, 2);
        // The temporary folder is new, so this load finds no file and begins with a blank state.
        _scene.start();
        _save.load(_folder.path() / "save");
    }

    template <class T, class... Args>
    T& add(Args&&... args) {
        return _scene.root().create_child("part").add<T>(std::forward<Args>(args)...);
    }

    // Each call adds one more component on the same save, so progress made earlier in a test is
    // carried over and not reset.
    UserLevelsProgress& start(UserLevelProgressCalculationType formula) {
        auto& progress = add<UserLevelsProgress>(_components, formula);
        progress.init();
        _boosters.init();
        return progress;
    }

    // Either of the two types may sit on the first threshold, so only their sum is predictable: 3
    // at the start and one more per prize. Both lookups must find an entry, even for remove_line,
    // which the fixture's bank does not name.
    std::uint32_t stock() {
        return _boosters.find_booster_data(remove_one)->_amount + _boosters.find_booster_data(remove_line)->_amount;
    }

    TemporaryFolder _folder;
    Components _components;
    PersistentDataController& _save = add<PersistentDataController>(defaults_with_levels(1));
    Boosters& _boosters = add<Boosters>(_components, BoostersBank{{{remove_one, 3}}});

    // The writer works inside _folder, which is removed with this class's members, so it has to
    // finish first.
    void TearDown() override {
        _save.wait_for_writer();
        SceneTest::TearDown();
    }
};

TEST_F(PlayerProgress, TheFormulasGiveTheirExactNeeds) {
    using Formula = std::uint32_t (*)(std::uint32_t);
    // The levels crowd around 10 because the dice formulas change there: growth quickens up to 11
    // and from then on is a steady 22.5 per level for dice_war, as in 1426 + 80 * 22.5 = 3226 for
    // level 100.
    const std::uint32_t levels[] = {1, 2, 5, 9, 10, 11, 12, 20, 100};
    // The dice_regular needs are 66 % of the dice_war ones, rounded down: 1100 gives 726 and 442
    // gives 291. The other two are straight lines, 20 + 3 * level for crossword and 50 + 20 *
    // level for original.
    const std::tuple<UserLevelProgressCalculationType, Formula, std::vector<std::uint32_t>> formulas[] = {
        {dice_war,
         &UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_dice_war,
         {399, 442, 622, 987, 1100, 1223, 1246, 1426, 3226}},
        {dice_regular,
         &UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_dice_regular,
         {263, 291, 410, 651, 726, 807, 822, 941, 2129}},
        {crossword,
         &UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_crossword,
         {23, 26, 35, 47, 50, 53, 56, 80, 320}},
        {original,
         &UserLevelsProgress::calculate_total_point_needed_to_advance_to_next_level_original,
         {70, 90, 150, 230, 250, 270, 290, 450, 2050}},
    };
    for (const auto& [type, formula, needs] : formulas) {
        const UserLevelsProgress& progress = start(type);
        for (std::size_t index = 0; index < needs.size(); ++index) {
            EXPECT_EQ(formula(levels[index]), needs[index]);
            // The member picks the formula by the type given to start(), so this catches a type
            // wired to the wrong function.
            EXPECT_EQ(progress.calculate_total_point_needed_to_advance_to_next_level(levels[index]), needs[index]);
        }
    }
    EXPECT_EQ(start(none).calculate_total_point_needed_to_advance_to_next_level(7), 50U);
}

TEST_F(PlayerProgress, TemplatesQualifyByTheirScheduleAndTheLaterOnesWin) {
    const auto& prizes = add<UserPrizes>(
        PrizesBank{
            {{remove_one, 0, 7, 0}, {remove_line, 5, 2, 10}, {remove_column, -4, 0, 0}, {add_one_good, 0, 12, 0}}},
        2);
    // Level 2 suits none of the four templates. Further down, level 7 is a multiple of the 7 given
    // to remove_one, and level 12 of the 12 given to add_one_good.
    EXPECT_THAT(types_of(prizes.get_prizes_for_level(2, 70)), IsEmpty());
    EXPECT_THAT(types_of(prizes.get_prizes_for_level(7, 70)), ElementsAre(remove_one));
    EXPECT_THAT(types_of(prizes.get_prizes_for_level(17, 70)), ElementsAre(remove_line));
    EXPECT_THAT(types_of(prizes.get_prizes_for_level(12, 70)), ElementsAre(remove_column, add_one_good));
}

TEST_F(PlayerProgress, ALevelHasAtMostFivePrizesOnRisingTenthsAndAlwaysTheSame) {
    const auto& prizes = add<UserPrizes>(PrizesBank{std::vector(7, on_every_level(remove_one))}, 9);
    const PrizesForLevel chosen = prizes.get_prizes_for_level(10, 726);
    std::vector<std::uint32_t> thresholds;
    for (std::size_t index = 0; index < chosen.amount(); ++index) {
        thresholds.push_back(chosen.get(index)._score_in_level_to_achieve);
    }
    // A tenth of 726 is cut to 72 before it is multiplied, so the five thresholds run from 5 * 72
    // = 360 to 9 * 72 = 648. Multiplying first would give 363 for the lowest. Seven templates
    // qualify, but the list stops at five.
    EXPECT_THAT(thresholds, ElementsAre(360, 432, 504, 576, 648));
    EXPECT_EQ(prizes.get_prizes_for_level(10, 726)._prizes_info_list, chosen._prizes_info_list);
}

TEST_F(PlayerProgress, ReachingAThresholdGrantsItsPrizeOnceButReachingTheNeedIsNotEnough) {
    UserLevelsProgress& progress = start(original);
    const auto first = static_cast<int>(progress.prizes_for_level()._prizes_info_list.at(0)._score_in_level_to_achieve);
    progress.add_to_progress(first - 1);
    // Negative points take nothing back: the single point added next still reaches the threshold.
    progress.add_to_progress(-5);
    EXPECT_EQ(stock(), 3U);
    progress.add_to_progress(1);
    EXPECT_EQ(stock(), 4U);

    // Brings the total to exactly 70, the need of level 1. The second prize is granted, but the
    // level changes only with point 71, which then counts as the first point of level 2.
    progress.add_to_progress(70 - first);
    EXPECT_EQ(stock(), 5U);
    EXPECT_EQ(progress.level_current_get(), 1U);
    progress.add_to_progress(1);
    EXPECT_EQ(progress.level_current_get(), 2U);
    EXPECT_EQ(progress.level_progress_to_next_points_current(), 1U);
}

TEST_F(PlayerProgress, ALeapOverLevelsGrantsOnlyTheFirstOnesPrizesAndNotifiesOnce) {
    UserLevelsProgress& progress = start(original);
    std::vector<std::pair<bool, bool>> calls;
    progress.register_listener(_save, [&](bool is_initialization, bool is_level_changed, const PrizesForLevel&) {
        calls.emplace_back(is_initialization, is_level_changed);
    });
    // 200 points pay 70 for level 1 and 90 for level 2, which leaves 40 in level 3. The stock
    // grows by the two prizes of level 1 only, those of level 2 are skipped.
    progress.add_to_progress(200);
    EXPECT_EQ(_save.get_player_data()->_level, 3U);
    EXPECT_EQ(_save.get_player_data()->_score_to_next_level, 40U);
    EXPECT_EQ(stock(), 5U);

    progress.unregister_listener(_save);
    progress.add_to_progress(1);
    // The first call comes from registering itself, the second from the leap, once although two
    // levels were passed. The point added after unregistering is not heard.
    EXPECT_THAT(calls, ElementsAre(std::pair{true, false}, std::pair{false, true}));
}

TEST_F(PlayerProgress, WithoutAFormulaPointsGoNowhere) {
    start(none).add_to_progress(500);
    EXPECT_EQ(_save.get_player_data()->_score_to_next_level, 0U);
    EXPECT_EQ(stock(), 3U);
}

TEST_F(PlayerProgress, AStockThatWasUsedUpIsNotFilledAgain) {
    // The list is present but empty, which counts as a known stock of nothing, so init does not
    // hand out the bank's 3 again.
    _save.get_player_data()->_boosters_data = std::make_shared<BoostersData>();
    _boosters.init();
    EXPECT_EQ(stock(), 0U);
}

TEST_F(PlayerProgress, AButtonShowsItsStockFromInitOnAndWaitsForAPrizeToArrive) {
    Text& counter = add<Text>();
    Node& button = add<BoosterButton>(_components, remove_one, counter).node();
    step();
    _boosters.init();
    EXPECT_EQ(counter.text(), "3");

    // The last argument delays only what the button shows: the text still reads 3 after 2.9 s and
    // changes once 3 s have passed.
    _boosters.update(remove_one, 1, 3s);
    run_for(2.9s);
    EXPECT_EQ(counter.text(), "3");
    run_for(0.2s);
    EXPECT_EQ(counter.text(), "4");

    // The stock changes while the button is inactive. It must catch up on activation itself, as no
    // frame is stepped before the check.
    button.set_active(false);
    _boosters.update(remove_one, -1, 0s);
    button.set_active(true);
    EXPECT_EQ(counter.text(), "3");
}

} // namespace
} // namespace tw
