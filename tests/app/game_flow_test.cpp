/*
 * Drives the game flow through its managers instead of the pointer: levels are chosen, touched,
 * won, left and loaded again, and the tests read the result from the level state and the save.
 * Several tests relaunch the game, so that what they read has been through the save file. Play
 * time comes from the driver's clock, which the tests advance, pause and set back as they need.
 */
#include "board/board_objects_control.h"
#include "board/rules/puzzle.h"
#include "core/events/save_events.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "core/save/format/save_decoder.h"
#include "platform/files.h"
#include "play/game_test.h"
#include "ui/windows/ui_controller.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using enum GameMode;
using testing::ElementsAre;

class GameFlow : public GameTest {
protected:
    [[nodiscard]] GameplayManager& flow() const { return *components()._gameplay_manager; }
    [[nodiscard]] LevelsManager& levels() const { return *components()._levels_manager; }
    [[nodiscard]] PersistentDataController& save() const { return *components()._persistent_data_controller; }
    // Looks up the saved record of a level. An id without a record throws, as at() checks its
    // range.
    [[nodiscard]] const LevelScore& score(GameMode mode, int level_id) const {
        return save().get_game_mode_save(mode)._level_scores.at(level_id);
    }

    /// As the level list does, but from the main menu.
    void choose(GameMode mode, int level_id) const {
        const auto open_game = [this](const AdsLoadingStatus& status) {
            components()._ui_controller->callback_from_main_game_mode_button(status);
        };
        flow().from_ui_callback_level_choose(open_game, mode, level_id);
    }

    // The touch comes first, so each win made here also adds one to the level's touches. The win
    // is checked only after a frame has passed.
    void win() const {
        levels().from_item_touched_callback();
        levels().notify_level_completed(true);
        driver().step();
        ASSERT_TRUE(levels().is_level_won());
    }

    [[nodiscard]] float seconds_played() const {
        return static_cast<float>(levels().get_current_level_data()._play_time_in_milliseconds) / 1000.0F;
    }
};

TEST_F(GameFlow, TheMenuOffersTheLevelLeftUnwonElseTheNextAndThenTheFirst) {
    launch("words-swap");
    EXPECT_EQ(flow().get_next_level_to_play(SlidingLineTwo), 0);
    choose(SlidingLineTwo, 4);
    // The touch marks level 4 as begun, so the menu offers it again until it is won, and then
    // offers 5.
    levels().from_item_touched_callback();
    EXPECT_EQ(flow().get_next_level_to_play(SlidingLineTwo), 4);
    win();
    EXPECT_EQ(flow().get_next_level_to_play(SlidingLineTwo), 5);

    // After the last level is won there is no next one, so the offer goes back to 0, and the game
    // returns to the menu without a level.
    choose(SlidingLineTwo, static_cast<int>(levels().level_get_amount(SlidingLineTwo)) - 1);
    win();
    EXPECT_EQ(flow().get_next_level_to_play(SlidingLineTwo), 0);
    driver().wait(10s);
    EXPECT_EQ(state()._window, "main");
    EXPECT_FALSE(levels().is_there_level_loaded());
}

TEST_F(GameFlow, AStoredLevelIdThatNamesNoLevelCountsAsNone) {
    launch("words-swap");
    for (const int damaged_id : {-7, 1000}) {
        // The game is closed before its save file is altered, so that it cannot write over the
        // change.
        quit();
        const std::filesystem::path file = save_file();
        PersistentData state = decode_persistent_data(read_whole_file(file));
        state._game_state_save->_save[1]._last_played_level_id = damaged_id;
        replace_file(file, state.convert_persistent_data_to_byte_array());

        launch("words-swap");
        EXPECT_EQ(flow().get_next_level_to_play(SlidingLineTwo), 0);
        EXPECT_EQ(flow().game_mode_get_current(), SlidingLineOne);
    }
}

TEST_F(GameFlow, ALevelThatIsReplacedIsRecordedUnderItsOwnMode) {
    launch("words-swap");
    choose(SlidingLineThree, 3);
    EXPECT_EQ(components()._board_objects_control->create_unique_seed_based_on_flavor_and_level(),
              unique_seed(100'057, driver().session().game()._unique_seed_for_flavor));
    levels().from_item_touched_callback();
    // No level has the id 999, so the request must leave the current mode as it was.
    levels().level_create(SlidingLineFour, 999, false);
    EXPECT_EQ(levels().game_mode_get_current(), SlidingLineThree);

    choose(SlidingLineTwo, 1);
    // The touch must be recorded for level 3 of the mode it was made in. The same id in the newly
    // chosen mode stays blank.
    EXPECT_EQ(score(SlidingLineThree, 3)._last_game._touches_amount, 1U);
    EXPECT_EQ(score(SlidingLineTwo, 3), LevelScore{});

    relaunch();
    // The level chosen last was never touched, and the mode remembered is still that of the
    // touched one.
    EXPECT_EQ(flow().from_ui_callback_get_last_game_mode(), SlidingLineThree);
}

TEST_F(GameFlow, PlayTimeLeavesOutPausesAndTheCelebrationAndIgnoresTheDate) {
    launch("words-swap");
    choose(SlidingLineOne, 1);
    driver().wait(2s);
    driver().set_paused(true);
    driver().wait(10min);
    driver().set_paused(false);
    driver().clock().set_utc_now(driver().clock().utc_now() - 5h);
    driver().wait(1s);
    win();
    // Two seconds before the pause and one after it make 3000 milliseconds. The ten minutes of
    // pause and the date set back by five hours add nothing.
    EXPECT_NEAR(score(SlidingLineOne, 1)._last_game._play_time_in_milliseconds, 3000, 100);

    // Resuming after the win must not start the count again, so half a second later it still
    // stands at 3.
    driver().set_paused(true);
    driver().set_paused(false);
    driver().wait(0.5s);
    EXPECT_NEAR(seconds_played(), 3.0F, 0.1F);
}

TEST_F(GameFlow, AnAttemptBeginsWithTheFirstHintOrTouchAndOnlyAnAbandonedOneKeepsItsHints) {
    launch("words-swap");
    choose(SlidingLineOne, 1);
    driver().wait(1s);
    press("game/restart");
    // Opening and restarting a level without a hint or a touch is no attempt, though the start
    // date is already recorded.
    EXPECT_EQ(score(SlidingLineOne, 1)._play_attempts, 0U);
    EXPECT_NE(score(SlidingLineOne, 1)._last_game._date_start, DateTime{});

    flow().from_ui_hint_requested();
    EXPECT_FALSE(components()._ui_controller->is_user_control_locked());
    // The hint and the touch make this an attempt, and the restart abandons it, so its hint stays
    // in the record.
    levels().from_item_touched_callback();
    press("game/restart");
    EXPECT_EQ(score(SlidingLineOne, 1)._play_attempts, 1U);
    EXPECT_EQ(score(SlidingLineOne, 1)._last_game._hints_used, 1U);

    flow().from_ui_hint_requested();
    win();
    flow().level_unload();
    // The second attempt also used a hint but was won, so its record shows none. The total of two
    // touches is one from the abandoned attempt and one from the win.
    EXPECT_EQ(score(SlidingLineOne, 1)._last_game._hints_used, 0U);
    EXPECT_EQ(score(SlidingLineOne, 1)._total_played._touches_amount, 2U);
}

TEST_F(GameFlow, RequestsWithoutALevelChangeNothing) {
    launch("numbers");
    // A copy of the save is kept for the comparison at the end.
    const GameStateSave before = save().get_game_state_save();
    levels().play_time_suspend();
    levels().from_item_touched_callback();
    levels().hint(true);
    levels().notify_level_completed(true);
    driver().step();

    // This choice loads no level in the numbers game, so the calls below still find none to go
    // back from or to try again.
    choose(SlidingLineFive, 0);
    flow().callback_level_end_start_back();
    flow().from_ui_callback_level_end_failure_try_again([](const auto&) { ADD_FAILURE() << "a level was started"; });
    EXPECT_FALSE(levels().is_there_level_loaded());
    EXPECT_EQ(save().get_game_state_save()._save, before._save);
}

TEST_F(GameFlow, TheHelpOpensByItselfThreeTimesAcrossRuns) {
    launch("words-swap");
    for (int time = 1; time <= 4; ++time) {
        // Each round opens a different mode, and the relaunch after it shows that the count of
        // helps is kept in the save and not per mode.
        choose(static_cast<GameMode>(time), 0);
        driver().wait(1s);
        EXPECT_EQ(state()._popups.size(), time <= 3 ? 1U : 0U) << time;
        relaunch();
    }
}

TEST_F(GameFlow, InAStoryOnlyAPageThatWasWonOpensAsAPreview) {
    launch("story");
    choose(SlidingLineOne, 1);
    EXPECT_FALSE(flow().is_preview_mode());
    win();
    flow().callback_level_end_start_next(false);
    EXPECT_FALSE(flow().is_preview_mode());

    // Going back leads from the unwon page 2 to page 1. As that page is won, it opens as a
    // preview, and only a restart opens it for play.
    flow().callback_level_end_start_back();
    EXPECT_EQ(levels().level_get_current(), 1);
    EXPECT_TRUE(flow().is_preview_mode());
    flow().from_ui_callback_restart_level([](const auto&) {});
    EXPECT_FALSE(flow().is_preview_mode());
}

TEST_F(GameFlow, SettingsWaitForTheNextSaveAndASliderSwitchesItsSoundOn) {
    launch("words-swap");
    int writes = 0;
    flow().hub().subscribe<EventPersistantDataSaving>(flow(), [&writes](const auto&) { ++writes; });
    flow().from_ui_callback_configuration_music_toggle();
    flow().from_ui_callback_configuration_sounds_toggle();
    // The effects were switched off just above. Moving their slider switches them on again, which
    // is why they are not paused after the relaunch while the music is.
    flow().from_ui_callback_configuration_sound_volume_update(0.25F);
    flow().from_ui_callback_configuration_reminders_toggle();
    flow().from_ui_callback_difficulty_change(0.75F);
    driver().wait(1s);
    EXPECT_EQ(writes, 0);
    // Pausing the game is what brings the save about, and the five changes above go into that
    // single write. The writer is waited for before the events are counted.
    driver().set_paused(true);
    save().wait_for_writer();
    EXPECT_EQ(writes, 1);

    relaunch();
    EXPECT_TRUE(save().get_music_pause());
    EXPECT_FALSE(save().get_audio_effects_pause());
    EXPECT_EQ(save().get_audio_effects_volume(), 0.25F);
    EXPECT_FALSE(save().get_notifications()->_is_enabled);
    EXPECT_EQ(components()._board_objects_control->difficulty_get(), 0.75F);
}

// Takes the place of a game that has no board. It notes the levels it is told to load and unload
// and does nothing else, and it always reports that no level is loaded.
class RecordingFlavor final : public GameplayControlInterface {
public:
    void init(Components&, const AllLevels&, Callback, Callback, float) override {}
    void difficulty_update(float) override {}
    void level_load(int, int level_index) override { _calls.push_back("load " + std::to_string(level_index)); }
    void level_unload() override { _calls.emplace_back("unload"); }
    [[nodiscard]] bool level_is_loaded() const override { return false; }
    void level_ended_action(LevelCompleteCallback) override {}
    bool booster_call(int) override { return false; }

    std::vector<std::string> _calls;
};

TEST_F(GameFlow, ALevelWithoutABoardGoesToTheFlavourAndRunsItsScenariosUntilItEnds) {
    launch("words-swap");
    // One sequence of three levels: the first names a scenario, the second none, and the third
    // spells the name with a capital letter, under which nothing is registered.
    const AllLevels all_levels{{{{{.scenarios = {"tutorial"}}, {}, {.scenarios = {"Tutorial"}}}}}};
    Node& holder = driver().session().scene().root().create_child("flavour");
    Node& tutorial = holder.create_child("tutorial", false);
    auto& flavor = holder.add<RecordingFlavor>();
    components()._flavor_gameplay_control = &flavor;
    // The chapter list in the arguments still comes from the old manager, because the pointer
    // changes only after the new one has been made.
    components()._levels_manager = &holder.add<LevelsManager>(
        components(), LevelsManagerDefinition{all_levels, levels().chapter_infos_for_game_modes(), holder});
    levels().init();
    // The name has to be registered before a level that uses it is loaded. The node starts
    // inactive, and loading level 0 switches it on.
    levels().scenarios_add({{"tutorial", &tutorial}});

    choose(SlidingLineOne, 0);
    EXPECT_TRUE(tutorial.is_active());
    win();
    EXPECT_FALSE(tutorial.is_active());
    flow().callback_level_end_start_next(false);
    EXPECT_THAT(flavor._calls, ElementsAre("load 0", "unload", "load 1"));

    // The third level asks for "Tutorial", which does not match "tutorial". The load throws, and
    // no level is left loaded.
    EXPECT_THROW(flow().callback_level_end_start_next(false), std::runtime_error);
    EXPECT_FALSE(levels().is_there_level_loaded());
    // The game ends here, while the level list declared above still exists.
    quit();
}

} // namespace
} // namespace tw
