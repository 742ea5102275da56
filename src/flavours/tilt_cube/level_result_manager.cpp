/*
 * Opens the results popup and keeps one callback until the player chooses, or until the results
 * are hidden.
 */
#include "flavours/tilt_cube/level_result_manager.h"

#include "ui/game/ui_level_result_control.h"
#include "ui/popups/ui_popup_window_control.h"

#include <utility>

namespace tw {

LevelResultManager::LevelResultManager(UIPopupWindowControl& popup_results,
                                       UILevelResultControl& ui_level_result_control)
    : _popup_results(popup_results), _ui_level_result_control(ui_level_result_control) {}

void LevelResultManager::show_results(int results, LevelCompleteCallback on_complete) {
    _complete_function = std::move(on_complete);
    _ui_level_result_control.show_results(results);
    _popup_results.show(true, _pop_up_window_results_id);
}

void LevelResultManager::hide_results() {
    _complete_function = nullptr;
    _popup_results.show(false);
}

void LevelResultManager::complete(bool is_replay_same_level) {
    // The callback is taken out before it runs, so a second press finds nothing to call, and a
    // callback that shows new results does not have its successor wiped.
    if (const LevelCompleteCallback callback = std::exchange(_complete_function, nullptr)) {
        callback(is_replay_same_level);
    }
}

} // namespace tw
