/*
 * Switches the full-screen windows together with the sound, scenery and notices that belong to
 * them. A change closes the named window, plays a sound and opens the next one, while
 * window_close() and window_open() hold what is particular to each window. Callbacks that carry an
 * ad status pass through a router first, which may put before_ads in between and then needs a
 * second call to move on. _open_window follows each opening, whereas _back_window remembers only
 * main, game or map, so that achievements can return there.
 */
#include "ui/windows/ui_controller.h"

#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "core/progress/user_levels_progress.h"
#include "map/map_ui.h"
#include "presentation/scenery/game_background_controller.h"
#include "presentation/scenery/shuffler.h"
#include "presentation/sound/audio_effects.h"
#include "services/analytics/analytics_manager.h"
#include "services/contact/contact_us.h"
#include "ui/game/ui_controller_game.h"
#include "ui/settings/ui_controller_configurations.h"
#include "ui/windows/ui_control_main.h"

namespace tw {

void UIController::init() {
    // Closing none does nothing, but the change still plays its sound. Main is open before the
    // settings and the contact part are initialised.
    windows_transition(UIWindowName::none, UIWindowName::main);
    _components._ui_controller_configurations->init();
    _components._contact_us->init();
}

void UIController::windows_transition(UIWindowName window_to_close, UIWindowName window_to_open) {
    // Naming the same window twice leaves it open and untouched, without a sound or an analytics
    // event.
    if (window_to_close == window_to_open) {
        return;
    }
    // Closing must come first, because both halves switch the background that the menus share.
    // From main to levels, window_close() turns it off and window_open() turns it on again; in the
    // other order it would end up off.
    window_close(window_to_close);
    _components._audio_effects->play_ui_windows_change();
    window_open(window_to_close, window_to_open);
}

void UIController::windows_transitions_according_ads_loading_status(const AdsLoadingStatus& ads_loading_status,
                                                                    UIWindowName window_origin,
                                                                    UIWindowName window_destination) {
    // An exemption crosses in one call. Otherwise the status decides which half of the journey
    // this is: for main to game, before closes main and opens before_ads, and the later call
    // closes before_ads and opens game.
    if (ads_loading_status._loading_prospect._loading_necessity == AdsLoadingNecessity::exemption) {
        windows_transition(window_origin, window_destination);
    } else if (ads_loading_status._temporal_relation_to_event == TemporalRelationToEvent::before) {
        windows_transition(window_origin, UIWindowName::before_ads);
    } else {
        windows_transition(UIWindowName::before_ads, window_destination);
    }
}

// A window needs a case both here and in window_open(). Without one, its node stays as it was and
// an error is logged, but the rest of the change goes on.
void UIController::window_close(UIWindowName window) {
    AudioEffects& audio = *_components._audio_effects;
    switch (window) {
    case UIWindowName::none:
        break;
    case UIWindowName::main:
        // The warning belongs to main alone, so it goes when main closes. The call does nothing if
        // no warning is up.
        show_connection_warning_on_main_window(false);
        menu_show(_window_main, false);
        break;
    case UIWindowName::game:
        audio.play_city_noise(false);
        _components._shuffler->graphic_to_options_game_background_show(false);
        _window_game->set_active(false);
        break;
    case UIWindowName::configurations:
        menu_show(_window_configurations, false);
        // window_open() clears the flag on the way in, so what is reported here covers this visit
        // to the settings only.
        _components._gameplay_manager->from_ui_callback_configurations_closed(
            _components._ui_controller_configurations->_is_reminders_changed);
        break;
    case UIWindowName::level_end_success:
        log::error("window_close, UIWindowName.level_end_success - SHOULD BE UNUSED.");
        break;
    case UIWindowName::level_end_failure:
        audio.play_scary_melody(false);
        _components._shuffler->graphic_to_options_fail_background_show(false);
        _window_level_end_failure->set_active(false);
        break;
    case UIWindowName::levels:
        menu_show(_window_levels, false);
        break;
    case UIWindowName::achievements:
        menu_show(_window_achievements, false);
        break;
    case UIWindowName::before_ads:
        _window_before_ads->set_active(false);
        break;
    case UIWindowName::map:
        _components._map_ui->show(false);
        break;
    default:
        log::error("window_close, trying to close window: {}, which hasn't been handled in the cases.",
                   static_cast<int>(window));
    }
}

void UIController::window_open(UIWindowName previous_window, UIWindowName window) {
    // Set before the cases run, so code they call already reads the new window from open_window().
    // None is recorded too, but sends no analytics event.
    _open_window = window;
    if (window == UIWindowName::none) {
        return;
    }
    _components._analytics_manager->event_window_opened(window);

    AudioEffects& audio = *_components._audio_effects;
    switch (window) {
    case UIWindowName::main:
        // Main, game and map are the only windows that set this. After map and then achievements
        // it still holds map, and button_achievements_back() reopens the map.
        _back_window = window;
        _components._ui_control_main->update_promotional_message();
        // Coming from another menu, such as levels, keeps the background as it is; only a return
        // from the game or the map refreshes it.
        if (previous_window == UIWindowName::game || previous_window == UIWindowName::map) {
            _components._game_background_controller->refresh(false);
        }
        menu_show(_window_main, true);
        break;
    case UIWindowName::game:
        audio.play_city_noise(true);
        _components._shuffler->graphic_to_options_game_background_show(true);
        _back_window = window;
        _window_game->set_active(true);
        break;
    case UIWindowName::configurations:
        _components._ui_controller_configurations->_is_reminders_changed = false;
        menu_show(_window_configurations, true);
        break;
    case UIWindowName::level_end_success:
        log::error("window_open, UIWindowName.level_end_success - SHOULD BE UNUSED.");
        break;
    case UIWindowName::level_end_failure:
        _components._shuffler->shuffle_fail();
        audio.play_scary_melody(true);
        audio.play_character_loss();
        _window_level_end_failure->set_active(true);
        break;
    case UIWindowName::levels:
        menu_show(_window_levels, true);
        break;
    case UIWindowName::achievements:
        menu_show(_window_achievements, true);
        break;
    case UIWindowName::before_ads:
        _components._shuffler->shuffle_before_ads();
        audio.play_shopping_effect();
        _window_before_ads->set_active(true);
        break;
    case UIWindowName::map:
        log::info("window_open, window: {}.", to_string(window));
        // Closing a menu has already turned the background off, and then this call changes
        // nothing. It makes sure of the same when the map opens from any other window.
        window_main_background_set_active(false);
        _back_window = window;
        _components._map_ui->show(true);
        break;
    default:
        log::error("window_open, trying to open window: {}, which hasn't been handled in the cases.",
                   static_cast<int>(window));
    }
}

void UIController::menu_show(Node* window, bool is_show) {
    // The window's node must be set, whereas the shared background may be null. A window shown
    // without this method, such as game, leaves the background alone.
    window_main_background_set_active(is_show);
    window->set_active(is_show);
}

void UIController::callback_from_main_game_mode_button(const AdsLoadingStatus& status) {
    // Reads the manager's current mode and level, so both must be set before this callback runs.
    // With an ad it runs at both steps, before and after.
    game_background_update();
    windows_transitions_according_ads_loading_status(status, UIWindowName::main, UIWindowName::game);
}

void UIController::callback_from_callback_level_end_start_next(const AdsLoadingStatus& status) {
    // Origin and destination are the same, so without an ad nothing switches. With one, the game
    // window gives way to before_ads and then opens again.
    windows_transitions_according_ads_loading_status(status, UIWindowName::game, UIWindowName::game);
}

void UIController::callback_from_hint_commercial_approval(const AdsLoadingStatus& status) {
    windows_transitions_according_ads_loading_status(status, UIWindowName::game, UIWindowName::game);
}

void UIController::callback_from_button_level_end_failure_try_again(const AdsLoadingStatus& status) {
    windows_transitions_according_ads_loading_status(status, UIWindowName::level_end_failure, UIWindowName::game);
}

void UIController::game_background_update() {
    const GameplayManager& game = *_components._gameplay_manager;
    _components._shuffler->shuffle_game_background_change(game.game_mode_get_current(), game.level_get_current());
}

void UIController::game_interface_user_control_lock(bool is_lock) {
    // The exchange stores the new value and yields the old one, so the game hears of real changes
    // only. Locks are not counted: after two locks, a single unlock frees the controls.
    if (std::exchange(_is_lock_user_control, is_lock) != is_lock) {
        _components._ui_controller_game->game_user_control_change(is_lock);
    }
}

void UIController::hint_done() {
    // Unlocking comes first, so game_user_control_change() still runs with _is_in_hint_now set.
    game_interface_user_control_lock(false);
    _is_in_hint_now = false;
}

void UIController::game_ended_after_last_level() {
    // The lock lives in this controller and outlasts the game window, so left on it would carry
    // over into the next game.
    game_interface_user_control_lock(false);
    windows_transition(UIWindowName::game, UIWindowName::main);
}

void UIController::level_failed() {
    windows_transition(UIWindowName::game, UIWindowName::level_end_failure);
}

void UIController::buttons_common_start() const {
    _components._audio_effects->play_ui_click();
}

float UIController::get_ui_top_preserved_in_default_pixels_y(bool is_in_game_window) const {
    // The progress bar counts only in the game window and only while it is on: 108 + 108 = 216
    // pixels there, and 108 otherwise.
    const bool shows_progress_bar = is_in_game_window && _components._user_levels_progress->is_on();
    return _ui_top_reserved_for_buttons_bar_in_default_pixels_y +
           (shows_progress_bar ? _ui_top_reserved_for_user_levels_progress_bar_default_pixels_y : 0.0F);
}

void UIController::set_active_raycast_blocker_for_ads(bool is_active) {
    _raycast_blocker_for_ads->set_active(is_active);
}

void UIController::show_connection_warning_on_main_window(bool should_show) {
    if (std::exchange(_is_showing_connection_warning_on_main_window, should_show) != should_show) {
        _main_connection_warning_object->set_active(should_show);
    }
}

void UIController::window_main_background_set_active(bool is_active) {
    // The flag, not the node, tells whether anything changes, so the noise follows the menus even
    // in a game that has no background node.
    if (std::exchange(_is_active_window_main_background, is_active) != is_active) {
        _components._audio_effects->background_noise_play(is_active);
        if (_window_main_background != nullptr) {
            _window_main_background->set_active(is_active);
        }
    }
}

void UIController::button_failure_menu() {
    buttons_common_start();
    // The manager learns of the exit while level_end_failure is still the open window.
    _components._gameplay_manager->from_ui_callback_from_game_to_menu();
    windows_transition(UIWindowName::level_end_failure, UIWindowName::main);
}

void UIController::button_level_end_failure_try_again() {
    buttons_common_start();
    // The failure window stays until the callback arrives with an ad status, which decides between
    // before_ads and the game.
    _components._gameplay_manager->from_ui_callback_level_end_failure_try_again(
        std::bind_front(&UIController::callback_from_button_level_end_failure_try_again, this));
}

void UIController::button_level_end_next() {
    buttons_common_start();
    log::error("Button  triggered: button_level_end_next, NO LONGER USED, Animation Hub triggering the transition.");
}

void UIController::button_achievements_back() {
    buttons_common_start();
    windows_transition(UIWindowName::achievements, _back_window);
}

} // namespace tw
