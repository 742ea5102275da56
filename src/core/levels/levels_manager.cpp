/*
 * Carries a level from creation through its win to its deletion. Creation removes the old level,
 * seeds and builds the new one, starts its clock and scenarios and only then marks it as loaded.
 * Each frame a running level looks at the win flag; a win records the result and starts the
 * closing animation, while the level stays loaded until deletion. Two flags, loaded and completed,
 * hold this state, and most steps depend on being run before or after one of them changes.
 */
#include "core/levels/levels_manager.h"

#include "board/board_objects_control.h"
#include "board/rules/puzzle.h"
#include "board/score_counter.h"
#include "core/catalogue/all_levels.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/random.h"
#include "engine/scene/node.h"
#include "presentation/animation/animation_hub.h"
#include "presentation/scenery/game_background_controller.h"
#include "presentation/sound/audio_effects.h"
#include "services/analytics/analytics_manager.h"
#include "ui/game/ui_controller_game.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>
#include <limits>

namespace tw {

LevelsManager::LevelsManager(Components& components, const LevelsManagerDefinition& definition)
    : _components(components), _definition(definition) {}

void LevelsManager::init() {
    const std::vector<LevelsSequence>& sequences = all_levels()._levels_sequences;
    // Stops at the shorter of the two lists: modes without a sequence keep 0 levels, and sequences
    // beyond the last mode are ignored.
    for (std::size_t mode = 0; mode < std::min(sequences.size(), game_modes_amount); ++mode) {
        _level_amount[mode] = static_cast<std::uint32_t>(sequences[mode]._levels_data.size());
    }
    if (BoardObjectsControl* board = _components._board_objects_control) {
        board->unique_seed_for_flavor_change(_definition._unique_seed_for_flavor);
    }
}

std::uint32_t LevelsManager::level_get_amount(GameMode game_mode) const {
    return _level_amount.at(to_index(game_mode));
}

void LevelsManager::level_create(GameMode game_mode, int level_id, bool is_preview_mode) {
    // With 10 levels the ids 0 to 9 pass. An id that fails leaves a loaded level untouched.
    const bool is_known = level_id >= 0 && static_cast<std::uint32_t>(level_id) < level_get_amount(game_mode);
    if (is_known) {
        level_delete_current();
    }
    // A level that is still there keeps its own mode, under which its end is recorded.
    if (!_is_there_level_loaded) {
        _game_mode = game_mode;
    }
    if (!is_known) {
        return;
    }

    _components._audio_effects->background_noise_play(true);
    _components._analytics_manager->event_level_start(game_mode, level_id);
    // The id, the mode and the level's data are set before the next two calls, which read them.
    _level_current_id = level_id;
    _level_current = &all_levels()._levels_sequences[to_index(game_mode)]._levels_data[level_id];
    seed_level();
    build_level(is_preview_mode);
    _components._game_background_controller->refresh(true);

    _is_level_completed = false;
    _level_date_start = clock().utc_now();
    _play_time.start();
    _scenarios.init_level_scenarios(_level_current->scenarios);
    // Whatever the last level left locked or hidden, the new one starts free.
    _is_holding_game_for_animation = true;
    // Setting the flag by hand gets this call past its early return, so the controls are unlocked
    // even if nothing was held. The play time is already running, and proceeding leaves it alone.
    unhold_game_for_animation();
    reset_measures();
    // Set this late, so that until now is_level_running() was false, and before the time routine
    // starts, since its loop runs only while a level is running.
    _is_there_level_loaded = true;

    // The old routine may still be waiting. It would find the new level running and go on beside
    // the new one.
    _time_updater.stop();
    start_routine(time_updater(), _time_updater);
}

// The board's seed comes from the mode and the id, or from a random draw over the whole 32-bit
// range when the map feature is on. That draw is made before the general generator is reseeded
// from the clock.
void LevelsManager::seed_level() {
    // No two battles for one location of the map are alike.
    const std::int32_t board_seed =
        _components._features->is_support(Feature::feature_map)
            ? random().range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
            : level_seed(static_cast<int>(_game_mode), _level_current_id);
    if (BoardObjectsControl* board = _components._board_objects_control) {
        board->unique_seed_for_level_change(board_seed);
    }
    random().reseed(static_cast<std::int32_t>(node().id() + clock().now()._ticks));
}

// A level with board data goes to the board; one without goes to the flavor's own control, if
// there is one.
void LevelsManager::build_level(bool is_preview_mode) {
    if (_level_current->board_data) {
        // Lowered before the board is made, so a win reported for the last level cannot end this
        // one, while one reported during creation is kept.
        _notify_level_completed_correctly = false;
        _components._board_objects_control->board_change(*_level_current->board_data);
        _components._board_objects_control->board_create(_game_mode, _level_current_id, is_preview_mode);
    } else if (GameplayControlInterface* flavor = _components._flavor_gameplay_control) {
        _notify_level_completed_correctly = false;
        flavor->level_load(static_cast<int>(_game_mode), _level_current_id);
    }
}

// Zero touches and zero hints are also what marks the next touch or hint as the first of the
// attempt. The labels are refreshed at once rather than at the first change.
void LevelsManager::reset_measures() {
    _level_touches_counter = 0;
    _level_hints_counter = 0;
    update_touches_counter_for_level_in_ui_label();
    from_level_update_result(0);
    if (ScoreCounter* score_counter = _components._score_counter) {
        score_counter->reset();
    }
}

void LevelsManager::level_delete_current() {
    if (!_is_there_level_loaded) {
        return;
    }
    _scenarios.scenarios_stop();
    if (_level_current->board_data) {
        _components._board_objects_control->board_clean();
    } else if (GameplayControlInterface* flavor = _components._flavor_gameplay_control) {
        flavor->level_unload();
    }
    // A won level was recorded at the moment of its win, so it is not recorded again.
    if (!_is_level_completed) {
        record_level_end(false);
    }
    if (_components._ui_controller->_is_in_hint_now) {
        _components._ui_controller->hint_done();
    }
    // Back to the state before the first level: neither running nor won. The id is cleared only
    // here because recording the end above still needs it.
    _is_level_completed = true;
    _is_there_level_loaded = false;
    _level_current_id = _level_id_invalid;
}

void LevelsManager::notify_level_completed(bool is_level_completed_correctly) {
    _notify_level_completed_correctly = is_level_completed_correctly;
}

void LevelsManager::on_update() {
    if (is_level_running()) {
        check_level_completed_and_advance();
    }
}

void LevelsManager::check_level_completed_and_advance() {
    // The flag is lowered even when no level is running, so a notice that comes at the wrong time
    // is used up and not kept for later.
    if (!std::exchange(_notify_level_completed_correctly, false) || !is_level_running()) {
        return;
    }
    // From here the level no longer counts as running, so play_time_proceed() and the
    // animation-done callback leave the coming hold in place.
    _is_level_completed = true;
    _components._ui_controller_game->ui_popup_message_to_user_hide();
    if (_components._features->is_support(Feature::outside_list)) {
        _components._board_objects_control->move_all_from_outside_into_empty_spaces_in_the_board();
    }
    record_level_end(true);
    _scenarios.scenarios_stop();
    level_completed_effect_start();
}

// Analytics and the saved record share one snapshot, so both get the same play time. The saved
// hints are 0 for a win and the counter's value for an abandoned level.
void LevelsManager::record_level_end(bool is_won) {
    const CurrentLevelData level = get_current_level_data();
    _components._analytics_manager->event_level_end(level, is_won);
    const LevelMetrics metrics{._play_time_in_milliseconds = level._play_time_in_milliseconds,
                               ._touches_amount = _level_touches_counter,
                               ._hints_used = is_won ? 0 : _level_hints_counter,
                               ._date_start = _level_date_start,
                               ._result = _level_result};
    _components._persistent_data_controller->record_game_ended(_game_mode, _level_current_id, is_won, metrics);
}

// The hold outlasts the animation's done callback, which acts only on a running level. A skip or
// the next level's creation lifts it.
void LevelsManager::level_completed_effect_start() {
    hold_game_for_animation();
    _components._animation_hub->animation_board_completed();
}

// Parts of a millisecond are dropped. Without a score counter the points are 0.
CurrentLevelData LevelsManager::get_current_level_data() const {
    const ScoreCounter* score_counter = _components._score_counter;
    return {._game_mode = _game_mode,
            ._level_id = _level_current_id,
            ._play_time_in_milliseconds = static_cast<std::uint32_t>(_play_time.get() / 1ms),
            ._touches_amount = _level_touches_counter,
            ._points = score_counter != nullptr ? score_counter->score_get() : 0,
            ._result = _level_result};
}

} // namespace tw
