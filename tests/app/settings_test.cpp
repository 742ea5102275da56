/*
 * Changes settings through the window's own controls and checks that they take effect and survive
 * a restart. The fixture finds controls by identifier and reads their captions from the driver
 * state, while the save controller shows what is really stored. A relaunch separates the two
 * halves of most tests: what is compared after it can only come from the saved data. Reminder
 * tests also watch the flag that marks unsaved edits, and they must scroll down first to reach
 * their rows.
 */
#include "core/components.h"
#include "core/save/controller/persistent_data_controller.h"
#include "play/game_test.h"
#include "ui/settings/ui_controller_configurations.h"

namespace tw {
namespace {

class SettingsTest : public GameTest {
protected:
    void open_settings_of(std::string_view game) {
        launch(game);
        press("main/settings");
    }

    void relaunch_into_settings() {
        relaunch();
        press("main/settings");
    }

    void scroll_to_the_end() const {
        // An upward drag moves the content up; the wait lets it settle so that later presses meet
        // the controls where they are found.
        driver().drag({20, 900}, {20, 120});
        driver().wait(2s);
    }

    [[nodiscard]] std::string caption(std::string_view id) const {
        // Kept in a local because the control found points into it. A missing control yields a
        // fixed text rather than a crash, so a failed comparison tells what went wrong.
        const DriverState now = state();
        const DriverState::Control* control = now.find_control(id);
        return control != nullptr ? control->_text : "(not on screen)";
    }

    /// Picks an entry other than the present one.
    void choose_another(const std::string& id) const {
        // The caption is read before the press, since the row opens a list whose entries are named
        // after it, as "settings/font/2" for the row "settings/font". The first entry with a
        // different text is taken.
        const std::string present = caption(id);
        press(id);
        for (const DriverState::Control& control : state()._controls) {
            if (control._id.starts_with(id + "/") && control._text != present) {
                press(control._id);
                return;
            }
        }
    }

    // The fraction runs along the track from its left end: 0.25 on a track from 100 to 500 taps at
    // 200.
    void tap_slider(std::string_view id, float fraction) const {
        const Rect track = state().find_control(id)->_rect;
        driver().tap({track._min.x + track._size.x * fraction, track.center().y});
    }

    [[nodiscard]] PersistentDataController& save() const { return *components()._persistent_data_controller; }
    [[nodiscard]] NotificationWeek& week() const { return *save().get_notifications(); }
    [[nodiscard]] bool are_reminders_changed() const {
        return components()._ui_controller_configurations->_is_reminders_changed;
    }
};

TEST_F(SettingsTest, EveryChoiceOfLooksIsKeptAcrossARestart) {
    // No single game offers each row, so three games share them out.
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows_by_game{
        {"numbers", {"theme", "tile_shape", "frame_color", "surface", "text_color", "font"}},
        {"dice-duel", {"dice_shape", "dots_color", "fixed_tiles"}},
        {"groups-swap", {"group_style"}}};
    for (const auto& [game, rows] : rows_by_game) {
        open_settings_of(game);
        std::vector<std::pair<std::string, std::string>> chosen;
        for (const std::string& row : rows) {
            const std::string id = "settings/" + row;
            const std::string before = caption(id);
            choose_another(id);
            EXPECT_NE(caption(id), before) << id;
            // The caption after the choice is kept, to be compared once the game has been
            // restarted.
            chosen.emplace_back(id, caption(id));
        }
        relaunch_into_settings();
        for (const auto& [id, text] : chosen) {
            EXPECT_EQ(caption(id), text) << id;
        }
    }
}

TEST_F(SettingsTest, AVolumeSliderSwitchesItsSoundOnAndBothAreKept) {
    open_settings_of("numbers");
    // Both sounds start switched on, so these presses turn them off and give the sliders something
    // to undo.
    press("settings/music");
    press("settings/sound");
    EXPECT_TRUE(save().get_music_pause());
    // Taps this near the ends count as the ends: 0.99 is saved as 1.0 and 0.01 as 0.0.
    tap_slider("settings/music_volume", 0.99F);
    tap_slider("settings/sound_volume", 0.01F);
    EXPECT_FALSE(save().get_music_pause() || save().get_audio_effects_pause());
    // Off again after its slider had switched it on. Setting the slider to the saved volume at the
    // next start must not count as a move by the player.
    press("settings/sound");

    relaunch_into_settings();
    EXPECT_EQ(save().get_music_volume(), 1.0F);
    EXPECT_EQ(save().get_audio_effects_volume(), 0.0F);
    EXPECT_FALSE(save().get_music_pause());
    EXPECT_TRUE(save().get_audio_effects_pause()) << "showing the saved volume must not switch the sound on";
}

TEST_F(SettingsTest, TheTimeShowsInTheLevelThatTheBackKeyReturnsTo) {
    launch("numbers");
    press("main/play_0");
    close_popups();
    // Only the count is compared, so nothing else in the level may gain or lose a text meanwhile;
    // the time adds exactly one.
    const std::size_t texts_without_time = state()._texts.size();

    press("game/settings");
    press("settings/show_time");
    // Opens a list, to show that the back key closes the topmost thing first and leaves the window
    // to a second press.
    press("settings/font");
    driver().back();
    EXPECT_EQ(state()._window, "configurations") << "the first press only closes the list";
    driver().back();
    driver().wait(1s);
    EXPECT_EQ(state()._window, "game");
    EXPECT_EQ(state()._texts.size(), texts_without_time + 1);

    relaunch();
    EXPECT_TRUE(save().get_time_on_screen_is_show());
}

TEST_F(SettingsTest, ShowingASavedReminderLeavesItAsItIs) {
    launch("numbers");
    // A minute that the list does not show as such: 32 appears as 30. The test makes sure that
    // this rounding stays on the screen and does not reach the save.
    const NotificationTime odd_time{._hour = 7, ._minute = 32, ._is_on = false};
    week()._notification_time_for_week[2] = odd_time;
    week()._is_enabled = false;
    // The week was edited in place, so it has to be recorded before the relaunch can read it back.
    save().record_notifications(save().get_notifications(), false);

    relaunch_into_settings();
    scroll_to_the_end();
    EXPECT_EQ(caption("settings/hour_2") + caption("settings/minute_2"), "0730");
    press("settings/hour_2");
    press("settings/hour_2/1");
    // The whole time is compared, so opening the list and pressing an entry may neither round the
    // minute nor switch the day on.
    EXPECT_EQ(week()._notification_time_for_week[2], odd_time);
    EXPECT_FALSE(week()._is_enabled || are_reminders_changed());
}

TEST_F(SettingsTest, EditingATimeSwitchesItsDayAndTheRemindersOn) {
    open_settings_of("numbers");
    scroll_to_the_end();
    // Both the reminders and the day are on at first; they are switched off so that editing the
    // time has to turn both on again.
    press("settings/reminders");
    press("settings/day_6");
    ASSERT_FALSE(week()._is_enabled || week()._notification_time_for_week[6]._is_on);

    choose_another("settings/hour_6");
    choose_another("settings/minute_6");
    // The expected time is built from the captions, because which entries get chosen depends on
    // the present ones. The last member expects the day to be on.
    const NotificationTime shown{std::stoi(caption("settings/hour_6")), std::stoi(caption("settings/minute_6")), true};
    EXPECT_TRUE(are_reminders_changed());
    // Leaving the window settles the edits, so the flag is clear when it opens again.
    press("settings/back");
    press("main/settings");
    EXPECT_FALSE(are_reminders_changed());

    relaunch();
    EXPECT_TRUE(week()._is_enabled);
    EXPECT_EQ(week()._notification_time_for_week[6], shown);
}

TEST_F(SettingsTest, FiveTapsOnTheVersionShowTheFrameRate) {
    open_settings_of("numbers");
    scroll_to_the_end();
    for (int tap = 0; tap < 5; ++tap) {
        driver().press("settings/version");
    }
    driver().wait(1.5s);
    EXPECT_TRUE(state().shows_text("FPS: "));
}

} // namespace
} // namespace tw
