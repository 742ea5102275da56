/*
 * Keeps the running level's measures and passes them to the interface. Touches and hints raise
 * counters, a routine writes the play time to its label, and animations hold the game by stopping
 * the clock and locking the controls together. The hold flag is shared: while it is set, neither
 * the label routine nor a return from an application pause moves the time on.
 */
#include "core/components.h"
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "ui/game/ui_controller_game.h"
#include "ui/windows/ui_controller.h"

// The measures of the running level: play time, touches, points, result and hints.

namespace tw {

namespace {

// The label shows whole seconds, so refreshing about three times a second keeps it roughly a third
// of a second behind at most.
constexpr Seconds wait_interval_between_time_updates = 0.33s;

} // namespace

// A flag and not a count: holding twice is the same as holding once, and a single unhold releases
// it.
void LevelsManager::hold_game_for_animation() {
    if (_is_holding_game_for_animation) {
        return;
    }
    _play_time.suspend();
    _is_holding_game_for_animation = true;
    _components._ui_controller->game_interface_user_control_lock(true);
}

void LevelsManager::unhold_game_for_animation() {
    if (!_is_holding_game_for_animation) {
        return;
    }
    _components._ui_controller_game->game_panel_metrics_show(true);
    _play_time.proceed();
    _is_holding_game_for_animation = false;
    _components._ui_controller->game_interface_user_control_lock(false);
}

void LevelsManager::callback_from_animation_done(int /*animation_id*/) {
    // After a win the level is not running, so the controls stay locked when the closing animation
    // ends. The skip callback has no such test and unlocks them.
    if (is_level_running()) {
        unhold_game_for_animation();
    }
}

void LevelsManager::callback_from_animation_skip(int /*animation_id*/) {
    unhold_game_for_animation();
}

void LevelsManager::play_time_suspend() {
    if (is_level_running()) {
        _play_time.suspend();
    }
}

void LevelsManager::play_time_proceed() {
    // Without the second test, coming back from a pause in the middle of an animation would
    // restart the clock while the game is still held.
    if (is_level_running() && !_is_holding_game_for_animation) {
        _play_time.proceed();
    }
}

void LevelsManager::on_application_pause(bool is_paused) {
    if (is_paused) {
        play_time_suspend();
    } else {
        play_time_proceed();
    }
}

Routine LevelsManager::time_updater() {
    _components._ui_controller_game->set_game_label_level_time_text(0, 0);
    // Tested again after each wait, so the routine ends by itself once the level is won or
    // deleted.
    while (is_level_running()) {
        co_await wait(wait_interval_between_time_updates);
        if (!_is_holding_game_for_animation) {
            update_time_since_level_start_to_ui_label();
        }
    }
}

void LevelsManager::update_time_since_level_start_to_ui_label() {
    // Whole hours are dropped: 3725 seconds leave 125, shown as 2 minutes and 5 seconds.
    const Duration within_hour = _play_time.get() % 1h;
    _components._ui_controller_game->set_game_label_level_time_text(static_cast<int>(within_hour / 1min),
                                                                    static_cast<int>(within_hour % 1min / 1s));
}

// Has to run before either counter is raised; afterwards the test for two zeros could not succeed
// and the attempt would go unrecorded.
void LevelsManager::record_attempt_if_first() {
    if (_level_touches_counter == 0 && _level_hints_counter == 0) {
        _components._persistent_data_controller->record_game_started(_game_mode, _level_current_id);
    }
}

void LevelsManager::from_item_touched_callback() {
    // Asks for a loaded level, not a running one, so touches after a win are counted too.
    if (!_is_there_level_loaded) {
        return;
    }
    record_attempt_if_first();
    ++_level_touches_counter;
    update_touches_counter_for_level_in_ui_label();
}

void LevelsManager::update_touches_counter_for_level_in_ui_label() {
    _components._ui_controller_game->set_game_label_level_touches_text(_level_touches_counter);
}

void LevelsManager::from_item_dragging_and_clear_inside(bool is_clear) {
    _components._ui_controller_game->set_enabled_to_game_item_clear_image(is_clear);
}

// Writes the label only. The points in the level's snapshot are read from the score counter.
void LevelsManager::points_update_ui(int point_counter, bool force_update) {
    _components._ui_controller_game->set_game_label_level_points_text(point_counter, force_update);
}

void LevelsManager::from_level_update_result(int result) {
    // Kept for the snapshot and the saved record of the level's end.
    _level_result = result;
    _components._ui_controller_game->ui_update_result(result);
}

// Locks the controls without setting the hold flag, so the play time runs on during a hint. Pass
// the same argument to after_hint(), or the lock is not lifted there.
void LevelsManager::before_hint(bool is_need_to_lock_and_unlock_items_and_ui) {
    if (is_need_to_lock_and_unlock_items_and_ui) {
        _components._ui_controller->game_interface_user_control_lock(true);
    }
}

void LevelsManager::hint(bool is_need_to_lock_and_unlock_items_and_ui) {
    if (_is_there_level_loaded) {
        record_attempt_if_first();
        ++_level_hints_counter;
    }
    // The hint is closed even when no level is loaded and nothing was counted.
    if (is_need_to_lock_and_unlock_items_and_ui) {
        _components._ui_controller->hint_done();
    }
}

void LevelsManager::after_hint(bool is_need_to_lock_and_unlock_items_and_ui) {
    if (is_need_to_lock_and_unlock_items_and_ui) {
        _components._ui_controller->game_interface_user_control_lock(false);
    }
}

} // namespace tw
