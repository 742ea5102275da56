/*
 * Runs the game through a test driver and checks what the player would then find: which window is
 * open, what the labels say, where controls lie. Tests act partly as a player, with presses, drags
 * and the back key, and partly by calling controllers directly to bring about events such as an ad
 * or a lost level. Effects are read back from the driver's state or from the components, usually
 * after some waiting, because countdowns and animations need time to pass. The layout tests repeat
 * over several screen sizes, while the palette test is plain arithmetic and launches no game.
 */
#include "app/windows/palette.h"
#include "core/catalogue/game_definition.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "play/game_test.h"
#include "ui/game/ui_controller_game.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/windows/ui_control_main.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_before_ads.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Windows : public GameTest {
protected:
    // Both accessors look the controller up at each call and keep no pointer, so a game has to be
    // launched before a test uses them.
    [[nodiscard]] UIController& windows() const { return *components()._ui_controller; }
    [[nodiscard]] UIControllerGame& game() const { return *components()._ui_controller_game; }

    // Popups are closed at the end because an open one takes the level's own controls out of the
    // state and answers the back key itself.
    void enter_level(std::string_view name) {
        launch(name);
        press("main/play_0");
        close_popups();
    }
};

TEST_F(Windows, AnAdPutsTheCurtainBetweenTwoWindowsAndStopsThePlayTime) {
    enter_level("sums-swap");
    // Reads the level data anew at each call, so that values taken before and after an event can
    // be compared.
    const auto played = [this] {
        return components()._levels_manager->get_current_level_data()._play_time_in_milliseconds;
    };
    // A status with its default values asks for no ad, so the level stays open.
    AdsLoadingStatus status;
    windows().callback_from_hint_commercial_approval(status);
    EXPECT_EQ(state()._window, "game");

    status._loading_prospect._loading_necessity = AdsLoadingNecessity::required;
    windows().callback_from_hint_commercial_approval(status);
    // Taken once the curtain has been requested. The two back presses and two seconds that follow
    // must add nothing to it, hence the exact comparison below.
    const auto before = played();
    driver().back();
    driver().back();
    driver().wait(2s);
    EXPECT_EQ(state()._window, "before_ads");
    EXPECT_FALSE(driver().has_quit());
    EXPECT_EQ(played(), before);

    // The same status still says that the ad is required; only the relation to the event changes,
    // and that alone brings the level back.
    status._temporal_relation_to_event = TemporalRelationToEvent::after;
    windows().callback_from_hint_commercial_approval(status);
    driver().wait(1s);
    EXPECT_EQ(state()._window, "game");
    EXPECT_GT(played(), before);
}

TEST_F(Windows, TheCountdownTakesFiveSecondsWhateverTheDateAndOutlastsItsWindow) {
    launch("numbers");
    windows().windows_transition(UIWindowName::main, UIWindowName::before_ads);
    UIControllerBeforeAds& curtain = *components()._ui_controller_before_ads;
    std::vector<std::string> calls;
    curtain.before_ads_count_down_to_exit_start_now([&] { calls.emplace_back("first"); });
    EXPECT_EQ(curtain._before_ads_count_down_text->text(), "5");

    // Moving the calendar clock back a day must not lengthen the countdown. After 2.5 of the 5
    // seconds, 2.5 remain and the label shows 3.
    driver().clock().set_utc_now(driver().clock().utc_now() - 24h);
    driver().wait(2.5s);
    EXPECT_EQ(curtain._before_ads_count_down_text->text(), "3");
    // A start during a running countdown is ignored: "second" is missing from the calls even at
    // the end of the test.
    curtain.before_ads_count_down_to_exit_start_now([&] { calls.emplace_back("second"); });
    // Leaving the window and coming back neither stops nor restarts the countdown. At 2.5 + 2.4 =
    // 4.9 seconds nothing has been called yet; at 5.4 the first action has run.
    windows().windows_transition(UIWindowName::before_ads, UIWindowName::main);
    windows().windows_transition(UIWindowName::main, UIWindowName::before_ads);
    driver().wait(2.4s);
    EXPECT_THAT(calls, IsEmpty());
    driver().wait(0.5s);
    EXPECT_THAT(calls, ElementsAre("first"));
    // Longer than a whole countdown, so a queued second start or a repeated first one would show
    // up here.
    driver().wait(6s);
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(Windows, TheFailureWindowLeadsBackToTheLevelOrToTheMenu) {
    enter_level("sums-swap");
    components()._gameplay_manager->callback_level_failed();
    driver().step();
    press("failure/try_again");
    EXPECT_EQ(state()._window, "game");
    EXPECT_TRUE(state()._level.has_value());

    // With no popup left open, the back key below reaches the failure window and leads to the
    // menu.
    close_popups();
    components()._gameplay_manager->callback_level_failed();
    driver().back();
    EXPECT_EQ(state()._window, "main");
}

TEST_F(Windows, AWinLocksEveryWayOutOfTheLevel) {
    enter_level("sums-swap");
    components()._levels_manager->notify_level_completed(true);
    driver().step(2);
    const DriverState won = state();
    // Without this control in the list, the loop below could pass on a state that holds no
    // controls at all.
    ASSERT_NE(won.find_control("game/menu"), nullptr);
    for (const DriverState::Control& control : won._controls) {
        EXPECT_FALSE(control._is_enabled) << control._id;
    }
    driver().back();
    EXPECT_EQ(state()._window, "game");
}

TEST_F(Windows, APopupActsBeforeItClosesAndAloneAnswersTheBackKey) {
    enter_level("sums-swap");
    UIPopupWindowControl& popup = *game()._ui_popup_notices;
    std::vector<std::string> seen;
    // Records the popup's shown id at the moment an action runs. The name is captured by value
    // because the parameter is gone by then.
    const auto note = [&](const std::string& name) {
        return [&, name] { seen.push_back(name + " in " + std::string{popup.shown_id()}); };
    };
    // No title is given, so the top part and its separator stay inactive. "more" keeps the popup
    // open, while "close" leaves the closing flag at its default.
    popup.add_content({._id_string = "question",
                       ._body = "Well?",
                       ._button_content_list = {{._name = "more", ._action = note("more"), ._is_close_window = false},
                                                {._name = "close", ._action = note("close")}},
                       ._color_base = colors::red});
    popup.show(true, "question");
    // An unknown id must not replace the shown content; the actions below still report "question".
    popup.show(true, "unknown");
    EXPECT_FALSE(popup.frame()._top->is_active());
    EXPECT_FALSE(popup.frame()._separate_top_middle->is_active());
    driver().wait(0.5s);
    EXPECT_EQ(state().find_control("game/menu"), nullptr);

    press("popup/more");
    // The back key runs the action of "close" and then shuts the popup, without leaving the level.
    // The recorded "close in question" shows that the action came first, while the content was
    // still up.
    driver().back();
    EXPECT_THAT(seen, ElementsAre("more in question", "close in question"));
    EXPECT_FALSE(popup.is_showing());
    EXPECT_EQ(state()._window, "game");
}

TEST_F(Windows, ThePointsComeToRestInTheirPlaceAfterOverlappingShakes) {
    enter_level("sevens");
    // The resting place is read only after five seconds, since a position caught in mid-movement
    // would spoil the comparison at the end.
    driver().wait(5s);
    const Node& label = game()._ui_metrics_data._game_label_level_points_text->node();
    const Vec3 rest = label.local_position();
    bool has_moved = false;
    // Each change comes five steps after the last, while the previous shake is still under way. A
    // shake that took the displaced position as its start would let the label drift a little
    // further each time.
    for (int points = 1000; points < 1020; ++points) {
        game().set_game_label_level_points_text(points, false);
        driver().step(5);
        has_moved = has_moved || label.local_position() != rest;
    }
    driver().wait(1s);
    // Guards against passing because no shake happened at all.
    EXPECT_TRUE(has_moved);
    EXPECT_LT(glm::distance(label.local_position(), rest), 0.001F);
}

TEST_F(Windows, TheMetricsShowMinutesOnlyWhenThereAreAnyAndFillDiamondsAfterStars) {
    launch("tilt");
    const UIMetricsData& metrics = game()._ui_metrics_data;
    game().set_game_label_level_time_text(0, 9);
    EXPECT_EQ(metrics._game_label_level_time_text->text(), "9");
    // Seconds are padded to two digits only behind minutes: 2 and 5 give "2:05", while 0 and 9
    // give just "9".
    game().set_game_label_level_time_text(2, 5);
    EXPECT_EQ(metrics._game_label_level_time_text->text(), "2:05");

    const UILevelResultControl& result = *metrics._ui_level_result_control;
    // Stars stop at three, and a value of 4 fills the diamond as well. A negative value fills
    // nothing.
    for (const auto& [value, stars, has_diamond] :
         {std::tuple{4, 3, true}, {3, 3, false}, {1, 1, false}, {-1, 0, false}}) {
        game().ui_update_result(value);
        EXPECT_EQ(std::ranges::count(result._stars_images_list, result._star_full, &Image::sprite), stars) << value;
        EXPECT_EQ(result._diamond_images_list.at(0)->sprite() == result._diamond_full, has_diamond) << value;
    }
}

TEST_F(Windows, ABattleCheersEachConquestAndFullStrengthOnce) {
    launch("conquest");
    BattleStrength battle{._strength_normalized = 0.5F, ._is_player_conquered = true};
    // The callback ignores the score and returns the local battle, so changing that variable
    // decides what the next points update sees. It starts as conquered, which is why the first
    // check expects no cheer.
    game().metrics_battle_init(nullptr, [&](int /*score*/) { return battle; });
    int score = 0;
    const auto message_at = [&](bool is_conquered, float strength) {
        // Hiding the old message first makes an empty id mean that this update showed nothing.
        game().ui_popup_message_to_user_hide();
        battle = {._strength_normalized = strength, ._is_player_conquered = is_conquered};
        game().set_game_label_level_points_text(++score, false);
        return std::string{game()._ui_popup_message_to_user->shown_id()};
    };
    EXPECT_EQ(message_at(true, 0.6F), "") << "it was held from the start";
    EXPECT_EQ(message_at(false, 0.2F), "");
    // Regaining the place at 0.01 brings no message and does not use up the cheer, which still
    // comes at 0.02. Staying conquered at 0.5 is silent again, and full strength is cheered only
    // on the first of its two updates.
    EXPECT_EQ(message_at(true, 0.01F), "") << "too weak to count";
    EXPECT_EQ(message_at(true, 0.02F), "location_won");
    EXPECT_EQ(message_at(true, 0.5F), "");
    EXPECT_EQ(message_at(true, 1.0F), "location_max_strength");
    EXPECT_EQ(message_at(true, 1.0F), "");
}

TEST_F(Windows, TheDifficultyThatThePlayerSetsIsKept) {
    launch("numbers");
    const Rect slider = state().find_control("main/difficulty")->_rect;
    // The drag ends at the slider's right edge, so the full value 1.0 must survive the relaunch.
    driver().drag(slider.center(), {slider.max().x, slider.center().y});
    relaunch();
    EXPECT_FLOAT_EQ(components()._ui_control_main->_slider_difficulty->value(), 1.0F);
}

class WindowLayout : public GameTest, public testing::WithParamInterface<IVec2> {
protected:
    /// Every control is large enough for a finger, on the screen, and clear of the others.
    void expect_usable() const {
        const Vec2 screen{GetParam()};
        // The least side is 96 on a 1080 by 1920 screen, scaled by the tighter direction, less one
        // for rounding. At 768 by 1024 the height decides: 96 * 0.533 - 1 is about 50.2.
        const float least = 96.0F * std::min(screen.x / 1080.0F, screen.y / 1920.0F) - 1.0F;
        const DriverState shown = state();
        for (const DriverState::Control& control : shown._controls) {
            EXPECT_GE(std::min(control._rect._size.x, control._rect._size.y), least) << control._id;
            for (const DriverState::Control& other : shown._controls) {
                const Vec2 shared = control._rect.intersection(other._rect)._size;
                // Two controls collide only if they share more than one unit in both directions,
                // so touching edges pass. The address comparison leaves out a control paired with
                // itself.
                EXPECT_TRUE(&control == &other || shared.x <= 1.0F || shared.y <= 1.0F) << control._id << other._id;
            }
        }
        for (const DriverState::Label& text : shown._texts) {
            // A text that lies wholly on the screen keeps its full size when cut to the screen.
            const Vec2 visible = text._rect.intersection({Vec2{0.0F}, screen})._size;
            EXPECT_LE(glm::distance(visible, text._rect._size), 1.0F) << text._text;
        }
    }

    // Expects the main window and returns to it. A game without this button is passed over.
    void visit(std::string_view control) const {
        if (state().find_control(control) != nullptr) {
            press(control);
            expect_usable();
            driver().back();
            driver().wait(0.5s);
        }
    }
};

TEST_P(WindowLayout, EveryGamesMenusFitTheScreen) {
    _options._size = GetParam();
    for (const GameListing& game : list_games(games_folder())) {
        SCOPED_TRACE(game._name);
        // A new folder for each game keeps one game's save from affecting the next. The game quits
        // before the end of the iteration, while the folder object still exists.
        const TemporaryFolder save;
        _options._data_folder = save.path();
        launch(game._name);
        EXPECT_TRUE(state().shows_text(game._title));
        expect_usable();
        for (const std::string_view control : {"main/help", "main/levels", "main/achievements"}) {
            visit(control);
        }
        quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLayout, testing::Values(IVec2{540, 960}, IVec2{540, 1170}, IVec2{768, 1024}),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

TEST(Palette, TextIsLegibleWhateverTheAccent) {
    // A known pair checks the contrast function itself before the limits below rely on it.
    EXPECT_NEAR(contrast_ratio(Color::from_rgb(0x767676), colors::white), 4.54F, 0.01F);
    for (const Color accent : {colors::yellow, colors::cyan, colors::red, colors::white, Color::from_rgb(0x2F6FDE)}) {
        const Palette palette{accent};
        // Reads the palette's own accent, not the colour passed in, so a palette may alter an
        // accent to reach the ratio.
        EXPECT_GE(contrast_ratio(palette._accent, palette._paper), 4.5F);
        EXPECT_GE(contrast_ratio(palette._muted, palette._paper), 4.5F);
        EXPECT_GE(contrast_ratio(palette._ink, palette._tint), 4.5F);
    }
}

} // namespace
} // namespace tw
