/*
 * Changes the live state, which the getters in the header then return at once. A settings or theme
 * operation hands a member pointer to `record`, which stores the value, compares it with the old
 * one, and marks the state as changed only if they differ. Notifications, the map state and player
 * data are marked without a comparison. The two game operations update the progress of one mode
 * and level, first at the start of a game and then at its end. All paths finish in
 * `make_dirty_and_save_if_forced`, which leaves the writing itself to `save_if_dirty`.
 */
#include "core/save/controller/persistent_data_controller.h"

#include <utility>

// The operations that change the live state.

namespace tw {

namespace {

/// Answers whether the value was new.
template <class Value>
bool change(Value& stored, Value value) {
    // `std::exchange` stores the new value and returns the old one, so the comparison is old
    // against new. A volume going from 0.5 to 0.5 gives false and causes no save, while 0.5 to 0.7
    // gives true. A NaN differs even from itself, so it counts as new each time.
    return std::exchange(stored, value) != value;
}

void record_victory(LevelScore& score, const LevelMetrics& game) {
    // Until the first victory these two records hold zeros, which no game could undercut.
    const bool is_first = score._play_victories++ == 0;
    // The comparisons are strict, so a tie keeps the older game. With no victories yet, a game of
    // 90000 ms is taken although 90000 < 0 is false; a later one of 80000 ms replaces it, and
    // another of 80000 ms does not.
    if (is_first || game._play_time_in_milliseconds < score._victory_with_minimum_time._play_time_in_milliseconds) {
        score._victory_with_minimum_time = game;
    }
    if (is_first || game._touches_amount < score._victory_with_minimum_touches._touches_amount) {
        score._victory_with_minimum_touches = game;
    }
    // No exception for the first victory is needed here, as a higher result wins rather than a
    // lower one.
    if (game._result > score._victory_with_maximum_result._result) {
        score._victory_with_maximum_result = game;
    }
}

void add_up(LevelMetrics& total, const LevelMetrics& game) {
    total._hints_used += game._hints_used;
    total._play_time_in_milliseconds += game._play_time_in_milliseconds;
    total._touches_amount += game._touches_amount;
    // Overflow of a signed sum is undefined, so the results are added as unsigned numbers, which
    // wrap. A total of 2147483647 plus 1 becomes -2147483648.
    total._result = static_cast<int>(static_cast<unsigned>(total._result) + static_cast<unsigned>(game._result));
}

} // namespace

const GameStateByGameModeSave& PersistentDataController::get_game_mode_save(GameMode game_mode) const {
    // `at` checks the index and throws `std::out_of_range` for a mode that has no entry, instead
    // of reading past the end.
    return get_game_state_save()._save.at(to_index(game_mode));
}

GameStateByGameModeSave& PersistentDataController::progress_in(GameMode game_mode) {
    return _persistent_data._game_state_save.value()._save.at(to_index(game_mode));
}

void PersistentDataController::make_dirty_and_save_if_forced(bool force_save) {
    // The mark has to be set before the call below, because `save_if_dirty` does nothing for an
    // unmarked state. Without force the mark alone carries the change to the next save.
    _persistent_data._is_dirty = true;
    if (force_save) {
        save_if_dirty();
    }
}

// `Value` is deduced from the member pointer and from the argument, so both must have exactly the
// same type; passing a double for a float field does not compile.
template <class Value>
void PersistentDataController::record(Value SettingsData::*field, Value value, bool force_save) {
    if (change(_persistent_data._settings.value().*field, value)) {
        make_dirty_and_save_if_forced(force_save);
    }
}

// Needs no template, since the theme fields recorded here are all 32-bit indices. The class in the
// member pointer decides between this overload and the one for settings.
void PersistentDataController::record(std::uint32_t ThemeData::*field, std::uint32_t index, bool force_save) {
    if (change(_persistent_data._theme.value().*field, index)) {
        make_dirty_and_save_if_forced(force_save);
    }
}

void PersistentDataController::record_music_volume(float value, bool force_save) {
    record(&SettingsData::_music_volume, value, force_save);
}

void PersistentDataController::record_music_pause(bool value, bool force_save) {
    record(&SettingsData::_music_pause, value, force_save);
}

void PersistentDataController::record_audio_effects_volume(float value, bool force_save) {
    record(&SettingsData::_audio_effects_volume, value, force_save);
}

void PersistentDataController::record_audio_effects_pause(bool value, bool force_save) {
    record(&SettingsData::_audio_effects_pause, value, force_save);
}

void PersistentDataController::record_difficulty(float value, bool force_save) {
    record(&SettingsData::_difficulty, value, force_save);
}

void PersistentDataController::record_time_on_screen_is_show(bool value, bool force_save) {
    record(&SettingsData::_time_on_screen_is_show, value, force_save);
}

void PersistentDataController::record_help_show_counter(int value, bool force_save) {
    record(&SettingsData::_help_shown_counter, value, force_save);
}

void PersistentDataController::record_rating_is_rated(bool value, bool force_save) {
    record(&SettingsData::_rating_is_rated, value, force_save);
}

void PersistentDataController::record_rating_later_times(int value, bool force_save) {
    record(&SettingsData::_rating_later_times, value, force_save);
}

void PersistentDataController::record_theme_tiles_shape(std::uint32_t index, bool force_save) {
    record(&ThemeData::_tiles_shape, index, force_save);
}

void PersistentDataController::record_theme_tiles_color(std::uint32_t index, bool force_save) {
    record(&ThemeData::_tiles_color, index, force_save);
}

void PersistentDataController::record_theme_dice_shape(std::uint32_t index, bool force_save) {
    record(&ThemeData::_dice_shape, index, force_save);
}

void PersistentDataController::record_theme_dice_dots_colors(std::uint32_t index, bool force_save) {
    record(&ThemeData::_dice_dots_color, index, force_save);
}

void PersistentDataController::record_theme_text_color(std::uint32_t index, bool force_save) {
    record(&ThemeData::_text_color, index, force_save);
}

void PersistentDataController::record_theme_font(std::uint32_t index, bool force_save) {
    record(&ThemeData::_font, index, force_save);
}

void PersistentDataController::record_theme_group_style(std::uint32_t index, bool force_save) {
    record(&ThemeData::_group_style, index, force_save);
}

void PersistentDataController::record_theme_surface(std::uint32_t index, bool force_save) {
    record(&ThemeData::_surface, index, force_save);
}

void PersistentDataController::record_theme_ui(std::uint32_t index, bool force_save) {
    record(&ThemeData::_ui, index, force_save);
}

void PersistentDataController::record_theme_immovable_texture(std::uint32_t index, bool force_save) {
    record(&ThemeData::_immovable_texture, index, force_save);
}

void PersistentDataController::record_notifications(std::shared_ptr<NotificationWeek> notifications, bool force_save) {
    // There is no check for a change: `get_notifications` hands out the shared record itself, so
    // the caller may pass back the same pointer with altered contents. Null is stored too, unlike
    // in `record_map_state`.
    _persistent_data._settings.value()._notifications = std::move(notifications);
    make_dirty_and_save_if_forced(force_save);
}

void PersistentDataController::record_map_state(std::shared_ptr<MapState> map_state, bool force_save) {
    if (map_state) {
        _persistent_data._game_state_save.value()._map_state = std::move(map_state);
        make_dirty_and_save_if_forced(force_save);
    }
}

void PersistentDataController::record_player_data() {
    // The caller has already altered the record it got from `get_player_data`, so there is nothing
    // to store or compare, only the mark to set.
    make_dirty_and_save_if_forced(true);
}

void PersistentDataController::record_game_started(GameMode game_mode, std::uint32_t level_id) {
    GameStateByGameModeSave& progress = progress_in(game_mode);
    // Attempts are counted at the start, so a game that is never reported as ended still counts.
    // `at` throws for a level without a score before anything has been changed.
    ++progress._level_scores.at(level_id)._play_attempts;
    progress._last_played_level_id = static_cast<int>(level_id);
    make_dirty_and_save_if_forced(true);
}

void PersistentDataController::record_game_ended(GameMode game_mode, std::uint32_t level_id, bool is_won,
                                                 const LevelMetrics& level_metrics) {
    GameStateByGameModeSave& progress = progress_in(game_mode);
    // Looked up before any field is written, so an unknown level throws and leaves the progress as
    // it was.
    LevelScore& score = progress._level_scores.at(level_id);
    score._last_game = level_metrics;
    if (is_won) {
        record_victory(score, level_metrics);
        progress._last_won_level_id = static_cast<int>(level_id);
        // Moves on by one, and only when the won level is the one it names. If it is 3, winning
        // level 3 makes it 4, while winning level 1 again or level 5 leaves it at 3.
        if (progress._minimum_not_won_level_id == level_id) {
            ++progress._minimum_not_won_level_id;
        }
    }
    // Totals take in lost games as well, whereas the best games in `record_victory` come from
    // victories alone.
    add_up(score._total_played, level_metrics);
    progress._play_time_in_milliseconds += level_metrics._play_time_in_milliseconds;
    make_dirty_and_save_if_forced(true);
}

} // namespace tw
