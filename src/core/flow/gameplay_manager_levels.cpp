/*
 * Settles which level is opened and leads the requests from menu, map and level end into one
 * loading path. The entry points set the mode and level where these change, then
 * level_load_and_handle_ad decides on preview, runs the caller's status callback and hands over to
 * level_load, which sets up the game's buttons before the levels manager creates the level. The
 * steps share _game_mode, _level_current and _is_preview_mode, so these must be right before a
 * load. _level_current may equal the number of levels once the last one is won, and no level
 * exists under that id.
 */
#include "core/components.h"
#include "core/features/features.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/log.h"
#include "map/map_controller.h"
#include "presentation/animation/animation_hub.h"
#include "ui/game/ui_controller_game.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_help.h"

#include <algorithm>

// Which level is played next.

namespace tw {

namespace {

// Compared with the saved counter, so the window opens at counts 0, 1 and 2 and no longer at 3.
constexpr int times_help_opens_by_itself = 3;

} // namespace

// The level passed in counts only where the level is fixed. Otherwise it is ignored and the saved
// progress of the mode decides.
void GameplayManager::from_ui_callback_start_playing(const AdsStatusCallback& callback, GameMode game_mode, int level) {
    start_afresh(callback, game_mode, is_level_fixed() ? level : get_next_level_to_play(game_mode), false);
}

// The chosen level is opened as given. Preview is only a request here: level_load_and_handle_ad
// drops it for a level that was never won.
void GameplayManager::from_ui_callback_level_choose(const AdsStatusCallback& callback, GameMode game_mode,
                                                    int level_id) {
    start_afresh(callback, game_mode, level_id, may_need_preview_mode());
}

void GameplayManager::from_map_callback_start_playing(const AdsStatusCallback& callback, GameMode game_mode,
                                                      int level) {
    start_afresh(callback, game_mode, level, false);
}

// The fields must be set before the load, which reads mode and level from them and not from
// arguments. Next, back and retry later start from the same fields.
void GameplayManager::start_afresh(const AdsStatusCallback& callback, GameMode game_mode, int level_id,
                                   bool is_preview_mode) {
    _game_mode = game_mode;
    _game_mode_last = game_mode;
    _level_current = level_id;
    level_load_and_handle_ad(callback, is_preview_mode);
}

void GameplayManager::from_ui_callback_restart_level(const AdsStatusCallback& callback) {
    level_unload();
    if (_components._features->is_support(Feature::feature_map)) {
        log::info("from_ui_callback_restart_level, back to map");
        _components._map_controller->from_level_done(_components._levels_manager->get_current_level_data()._points,
                                                     true);
    }
    // _level_current has not changed, so the same level opens again, as a full game and not as a
    // preview.
    level_load_and_handle_ad(callback, false);
}

void GameplayManager::from_ui_callback_level_end_failure_try_again(const AdsStatusCallback& callback) {
    // After the last level is won _level_current equals the level count and there is nothing to
    // load. The callback is then not called either.
    if (!is_current_level_beyond_last()) {
        level_load_and_handle_ad(callback, false);
    }
}

void GameplayManager::from_ui_callback_from_game_to_menu() {
    level_unload();
    _components._animation_hub->animation_reset();
}

// Opens the level before this one, stopping at 0: from 5 it goes to 4, from 0 it stays at 0.
// Preview is asked for without looking at the feature, and still needs an earlier win to be
// granted.
void GameplayManager::callback_level_end_start_back() {
    level_unload();
    if (!is_level_fixed()) {
        _level_current = std::max(_level_current - 1, 0);
    }
    load_from_within_game(true);
}

void GameplayManager::callback_level_end_start_next(bool is_replay_same_level) {
    level_unload();
    if (_components._features->is_support(Feature::feature_map)) {
        log::info("callback_level_end_start_next, back to map");
        _components._map_controller->from_level_done(_components._levels_manager->get_current_level_data()._points,
                                                     false);
        // With the map in use the next level is chosen there, so _level_current stays as it is and
        // nothing is loaded here.
        return;
    }
    if (!is_replay_same_level && !is_level_fixed()) {
        ++_level_current;
    }
    // Must follow the increment. With 10 levels, winning id 9 raises _level_current to 10, so the
    // end of the game is announced and no load is tried.
    if (is_current_level_beyond_last()) {
        _components._ui_controller->game_ended_after_last_level();
        return;
    }
    load_from_within_game(may_need_preview_mode());
}

// _level_current is kept, so a later try again loads the same level. The unload here is why that
// handler needs none of its own.
void GameplayManager::callback_level_failed() {
    _components._ui_controller->level_failed();
    level_unload();
}

void GameplayManager::load_from_within_game(bool is_preview_mode) {
    // Runs inside level_load_and_handle_ad before the level is created, so the windows are told of
    // the change first.
    const auto switch_windows = [this](const AdsLoadingStatus& status) {
        _components._ui_controller->callback_from_callback_level_end_start_next(status);
    };
    level_load_and_handle_ad(switch_windows, is_preview_mode);
}

void GameplayManager::level_load_and_handle_ad(const AdsStatusCallback& callback, bool is_preview_mode) {
    const LevelScore* score =
        _components._persistent_data_controller->get_game_mode_save(_game_mode).find_level_score(_level_current);
    // A level without a score, or with a score but no victory, opens as an ordinary game even if
    // preview was asked for. The result is kept in a field because
    // callback_for_advertisement_ended loads with it later.
    _is_preview_mode = is_preview_mode && score != nullptr && score->_play_victories != 0;
    // No ad ever stands before a level.
    callback(AdsLoadingStatus{});
    // Comes after the callback, so whoever asked for the level hears the status before the level
    // is built.
    level_load(_game_mode, _level_current, _is_preview_mode);
}

void GameplayManager::level_load(GameMode game_mode, int level_id, bool is_preview_mode) {
    // Only id 0, the first level, counts as a beginner's level.
    if (level_id == 0 && _components._features->is_support(Feature::feature_help_window)) {
        show_help_to_beginner();
    }
    // Ids count from 0 and the label from 1, so id 0 is shown as level 1.
    _components._ui_controller_game->_ui_metrics_data.set_game_label_level_number_text(level_id + 1);
    // Only a level won before is passed by with the next-level button: the way past any other is to win it. After the
    // last one there is nothing to lead to.
    const bool has_next = level_id + 1 < static_cast<int>(from_ui_callback_get_levels_amount(game_mode));
    // With 10 levels, id 8 has a next one because 9 < 10, and id 9 has none because 10 is not.
    _components._ui_controller_game->button_game_next_show(is_preview_mode && has_next);
    // Going back from the first level, or where the level stays fixed, would only open the same level again.
    _components._ui_controller_game->button_game_back_enable(level_id > 0 && !is_level_fixed());
    _components._levels_manager->level_create(game_mode, level_id, is_preview_mode);
}

void GameplayManager::show_help_to_beginner() {
    PersistentDataController& save = *_components._persistent_data_controller;
    const int times_shown = save.get_help_show_counter();
    if (times_shown < times_help_opens_by_itself) {
        _components._ui_controller_help->show_help_window();
        // Counts only the openings made here. Once the limit is reached the counter is no longer
        // written.
        save.record_help_show_counter(times_shown + 1, false);
    }
}

void GameplayManager::level_unload() {
    _components._levels_manager->level_delete_current();
}

// Continues the mode where the player left off: a level played but not won is offered again, a won
// one leads to the next, and the last leads back to the first. With 10 levels, played 4 and won 4
// gives 5, played 4 and won 3 gives 4, and played 9 and won 9 gives 10 % 10 = 0.
int GameplayManager::get_next_level_to_play(GameMode game_mode) const {
    const GameStateByGameModeSave& progress = _components._persistent_data_controller->get_game_mode_save(game_mode);
    const int last_played = progress._last_played_level_id;
    const auto levels_amount = static_cast<int>(from_ui_callback_get_levels_amount(game_mode));
    // Catches a saved id that does not fit the present number of levels. With no levels at all
    // every id ends here, so the remainder below never divides by zero.
    if (last_played < 0 || last_played >= levels_amount) {
        return 0;
    }
    return last_played == progress._last_won_level_id ? (last_played + 1) % levels_amount : last_played;
}

std::uint32_t GameplayManager::from_ui_callback_get_levels_amount(GameMode game_mode) const {
    return _components._levels_manager->level_get_amount(game_mode);
}

bool GameplayManager::is_current_level_beyond_last() const {
    return _level_current >= static_cast<int>(from_ui_callback_get_levels_amount(_game_mode));
}

bool GameplayManager::may_need_preview_mode() const {
    return _components._features->is_support(Feature::feature_pellamy);
}

// Where this holds, starting uses the level passed in, and next and back leave _level_current
// alone.
bool GameplayManager::is_level_fixed() const {
    return _components._features->is_support(Feature::build_flavor_ardrell);
}

} // namespace tw
