/*
 * Drives the game window: it writes the level's figures into their labels, shows notices and the
 * continue button, and passes button presses on to the managers. Presses that leave the level go
 * through leave_level(), which lets the rating prompt come first and then checks that leaving
 * still makes sense. The hint and ad notices share one pop-up and are told apart by id. Opening
 * and closing the window also shows or hides the board and resumes or suspends the play time.
 */
#include "ui/game/ui_controller_game.h"

#include "board/board_objects_control.h"
#include "board/drawer/toss_drawer.h"
#include "core/catalogue/game_modes_description.h"
#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "presentation/animation/animation_hub.h"
#include "services/analytics/analytics_manager.h"
#include "services/rating/rating_manager.h"
#include "ui/game/game_popup_ids.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/widgets/buttons_bar.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

constexpr Shake points_update_shake{._strength = Vec3{1.0F}, ._vibrato = 30};
constexpr Seconds points_update_shake_duration = 0.6s;

} // namespace

void UIControllerGame::on_enable() {
    if (_components._board_objects_control != nullptr) {
        _components._board_objects_control->board_show(true);
    }
    _components._levels_manager->play_time_proceed();
}

// Undoes on_enable(), and closes the message pop-up first so that it does not outlast the window.
void UIControllerGame::on_disable() {
    ui_popup_message_to_user_hide();
    if (_components._board_objects_control != nullptr) {
        _components._board_objects_control->board_show(false);
    }
    _components._levels_manager->play_time_suspend();
}

void UIControllerGame::set_game_label_level_touches_text(std::uint32_t touches) {
    _ui_metrics_data._game_label_level_touches_text->set_text(std::to_string(touches));
}

// Without force_update, points that the label already shows are dropped before anything else
// happens, so the battle display does not punch again for them. Forcing lets a 0 through to a
// label that already reads "0", which the battle display takes as a start.
void UIControllerGame::set_game_label_level_points_text(int points, bool force_update) {
    Text& label = *_ui_metrics_data._game_label_level_points_text;
    std::string text = std::to_string(points);
    if (!force_update && label.text() == text) {
        return;
    }
    if (_battle_display != nullptr) {
        _battle_display->update_score(points);
    }
    // A shake that began in the middle of another would take that offset for its rest.
    tween::complete(label.node());
    tween::shake_position(label.node(), points_update_shake, points_update_shake_duration);
    label.set_text(std::move(text));
}

void UIControllerGame::set_game_label_level_time_text(int minutes, int seconds) {
    // Seconds are padded only behind minutes: 1 and 5 give "1:05", while 0 and 5 give "5".
    const std::string time = minutes != 0 ? fmt::format("{}:{:02}", minutes, seconds) : std::to_string(seconds);
    _ui_metrics_data._game_label_level_time_text->set_text(_ui_metrics_data._game_label_level_time_prefix + time +
                                                           _ui_metrics_data._game_label_level_time_suffix);
}

void UIControllerGame::game_panel_metrics_show(bool is_show) {
    if (is_show) {
        // The colours are set before the panel appears, so it never shows those of an earlier
        // mode.
        set_game_metrics_by_game_mode(_components._gameplay_manager->game_mode_get_current());
    }
    _game_panel_metrics->set_active(is_show);
}

void UIControllerGame::set_game_metrics_by_game_mode(GameMode game_mode) {
    const Color color = _game_modes_description.metrics_color(static_cast<int>(game_mode));
    for (Text* label : {_ui_metrics_data._game_label_level_number_text, _ui_metrics_data._game_label_level_touches_text,
                        _ui_metrics_data._game_label_level_time_text, _ui_metrics_data._game_label_level_points_text}) {
        label->set_color(color);
    }
    for (Text* icon : _game_metrics_icons) {
        // Icons take the mode's colour but keep their own transparency, whereas the labels above
        // take the colour whole.
        icon->set_color(color.with_alpha(icon->color().a));
    }
}

void UIControllerGame::set_enabled_to_game_item_clear_image(bool is_enabled) {
    if (_game_item_clear_image != nullptr) {
        _game_item_clear_image->set_enabled(is_enabled);
    }
}

void UIControllerGame::time_on_screen_update(bool is_show) {
    _ui_metrics_data._metrics_time_preview->set_active(is_show);
}

void UIControllerGame::ui_update_result(int result) {
    _ui_metrics_data._ui_level_result_control->show_results(result);
}

void UIControllerGame::show_hint_commercial_approval(bool is_show) {
    show_notice(game_popups::hint_approval, is_show);
}

void UIControllerGame::show_hint_commercial_warning(bool is_show) {
    show_notice(game_popups::hint_warning, is_show);
}

// Hiding takes effect only while the pop-up shows this very id. A late request to hide the hint
// offer therefore leaves an ad error that has replaced it on screen.
void UIControllerGame::show_notice(std::string_view id, bool is_show) {
    if (is_show || _ui_popup_notices->shown_id() == id) {
        _ui_popup_notices->show(is_show, id);
    }
}

void UIControllerGame::ui_popup_message_to_user_hide() {
    _ui_popup_message_to_user->show(false);
}

// The optional buttons are skipped where the game has none. The drawer is not greyed out like them
// but hidden for as long as the lock holds.
void UIControllerGame::game_user_control_change(bool is_lock) {
    _buttons_bar->interactable(!is_lock);
    for (Button* button : {_game_help, _game_drawer_remove, _game_map}) {
        if (button != nullptr) {
            button->set_interactable(!is_lock);
        }
    }
    if (const TossDrawer* drawer = _components._toss_drawer) {
        drawer->show(!is_lock);
    }
}

// Puts the continue button up and keeps the action until button_game_continue_pressed() runs it; a
// second call replaces an action still waiting. Passing false for is_show_win does not hide a win
// message that is already up.
void UIControllerGame::button_game_continue_show(LevelCompleteCallback button_game_continue_action, bool is_show_win) {
    _game_continue_button->node().set_active(true);
    if (is_show_win) {
        _win_message->set_active(true);
    }
    // The sequence of an earlier call has to end before a new one is built in the same member, or
    // two would pull at the button's scale.
    _sequence_for_continue_button.kill();
    AnimationHub::animation_squash_x(_sequence_for_continue_button, _game_continue_button->node());
    _button_game_continue_action = std::move(button_game_continue_action);
}

void UIControllerGame::button_game_next_show(bool is_show) {
    if (_buttons_bar != nullptr && _buttons_bar->_button_next != nullptr) {
        _buttons_bar->_button_next->node().set_active(is_show);
    }
}

void UIControllerGame::button_game_back_enable(bool has_level_before) {
    if (_game_back_lock != nullptr) {
        _game_back_lock->_is_interactable = has_level_before;
    }
}

void UIControllerGame::button_game_continue_pressed() {
    play_click();
    // Jumps to the animation's end, so that the button is not hidden half squashed.
    _sequence_for_continue_button.complete();
    _game_continue_button->node().set_active(false);
    _win_message->set_active(false);
    // The member is emptied before the action runs. A second press then finds nothing to run, and
    // an action that calls button_game_continue_show() can store its successor without losing it.
    if (const LevelCompleteCallback action = std::exchange(_button_game_continue_action, nullptr)) {
        action(false);
    }
}

void UIControllerGame::metrics_battle_init(std::shared_ptr<const Sprite> location_sprite,
                                           UpdateStrength calculate_strength) {
    // For games with battles only: the display must exist here, while metrics_battle_show()
    // accepts a game without one.
    _battle_display->init(std::move(location_sprite), std::move(calculate_strength));
}

void UIControllerGame::metrics_battle_show(bool is_show) {
    if (_battle_display != nullptr) {
        _battle_display->show(is_show);
    }
}

// Runs the given action at once or after the rating prompt is answered, and by then the situation
// may have changed. The lock's state is therefore noted at the press and compared later: unlocked
// then and locked now means that the level has ended, and the action is dropped. A lock that was
// already on at the press proves nothing, so the action still runs if the game window is open.
void UIControllerGame::leave_level(const Callback& after) {
    const UIController& windows = *_components._ui_controller;
    _components._rating_manager->level_done([&windows, after, was_locked = windows.is_user_control_locked()] {
        // The level plays on behind the prompt. If it has ended meanwhile, its ending decides what comes next.
        const bool is_ending = windows.is_user_control_locked() && !was_locked;
        if (windows.open_window() == UIWindowName::game && !is_ending) {
            after();
        }
    });
}

void UIControllerGame::button_game_menu() {
    play_click();
    leave_level([this] {
        _components._gameplay_manager->from_ui_callback_from_game_to_menu();
        _components._ui_controller->windows_transition(UIWindowName::game, UIWindowName::main);
    });
}

void UIControllerGame::button_game_restart() {
    play_click();
    // Reported at the press, before the prompt, so the event counts even if leave_level() later
    // drops the restart. The level data is also read while it still describes the level being
    // left.
    _components._analytics_manager->event_restart(_components._levels_manager->get_current_level_data());
    leave_level([this] {
        _components._gameplay_manager->from_ui_callback_restart_level(
            std::bind_front(&UIControllerGame::callback_from_button_game_restart, this));
    });
}

// Reached through the gameplay manager once the restart's ad status is known. The window is both
// source and target of the transition, since a restart stays in the game.
void UIControllerGame::callback_from_button_game_restart(const AdsLoadingStatus& status) {
    _components._ui_controller->game_background_update();
    _components._ui_controller->windows_transitions_according_ads_loading_status(status, UIWindowName::game,
                                                                                 UIWindowName::game);
}

void UIControllerGame::button_game_back() {
    play_click();
    leave_level([this] { _components._gameplay_manager->callback_level_end_start_back(); });
}

void UIControllerGame::button_game_next() {
    play_click();
    leave_level([this] { _components._gameplay_manager->callback_level_end_start_next(false); });
}

// Ends the level just as button_game_next() does, and only then goes to the map. Whether this
// window is still active must be asked after that call, because the call itself may have moved on
// to another window.
void UIControllerGame::button_game_map() {
    play_click();
    leave_level([this] {
        _components._gameplay_manager->callback_level_end_start_next(false);
        // Ending a battle opens the map by itself.
        if (node().is_active()) {
            _components._ui_controller->windows_transition(UIWindowName::game, UIWindowName::map);
        }
    });
}

// Skips leave_level(), since the level is not ended: no rating prompt is due, and on_disable()
// suspends the play time once the window closes.
void UIControllerGame::button_game_configurations() {
    play_click();
    _components._ui_controller->windows_transition(UIWindowName::game, UIWindowName::configurations);
}

void UIControllerGame::button_game_hint() {
    play_click();
    // Set before the gameplay manager is called, so that whatever the request sets off already
    // sees the hint as under way.
    _components._ui_controller->_is_in_hint_now = true;
    _components._analytics_manager->event_hint("pressed", _components._levels_manager->get_current_level_data());
    _components._gameplay_manager->from_ui_hint_requested();
}

void UIControllerGame::button_game_hint_approval_yes() {
    answer_hint_offer(true);
}

void UIControllerGame::button_game_hint_approval_no() {
    answer_hint_offer(false);
}

// Both answers take the same path and differ only in the event's name and the flag handed on. The
// offer closes before the gameplay manager hears the answer, so that a notice raised in reply
// finds the shared pop-up free.
void UIControllerGame::answer_hint_offer(bool is_approved) {
    _components._analytics_manager->event_hint(is_approved ? "selected_yes" : "selected_no",
                                               _components._levels_manager->get_current_level_data());
    show_hint_commercial_approval(false);
    _components._gameplay_manager->from_ui_hint_commercial_approval(is_approved);
}

// Only closes the warning: there is no choice to report, and the gameplay manager is not told.
void UIControllerGame::button_game_hint_warning_ok() {
    show_hint_commercial_warning(false);
}

void UIControllerGame::button_ads_error_ok() {
    // Naming the id keeps this press from closing a hint notice that has taken over the pop-up.
    show_notice(game_popups::ads_error, false);
}

} // namespace tw
