/*
 * Turns a save file's bytes into a state that fits the running game, or builds a blank one.
 * Reading goes from decoding through the signature check to adapt, which fits the progress first
 * and then repairs the settings and the theme. A blank state takes the same path through
 * fit_progress, starting from no modes at all. The methods are const, yet making a reminder week
 * reseeds the generator that the class holds by reference.
 */
#include "core/save/format/save_migration.h"

#include "core/save/format/save_decoder.h"
#include "engine/log.h"
#include "engine/random.h"

#include <algorithm>

namespace tw {

namespace {

// Serves both new states and the repair of a volume out of range.
constexpr float default_music_volume = 0.4F;
constexpr float default_audio_effects_volume = 0.55F;

// Reminders come in the afternoon, at a round minute.
constexpr int first_reminder_hour = 14;
constexpr int last_reminder_hour = 18;
// Even a draw of 11 gives 5 * 11 = 55, which is still a valid minute.
constexpr int reminder_minute_step = 5;
constexpr int reminder_minute_choices = 11;

/// Written so that what is not a number fails it.
void keep_within_one(float& value, float otherwise) {
    // Both ends pass. A value outside is replaced and not clamped: 1.2 becomes the fallback, not
    // 1.
    if (!(value >= 0.0F && value <= 1.0F)) {
        value = otherwise;
    }
}

bool is_time_of_day(const NotificationTime& time) {
    return time._hour >= 0 && time._hour < 24 && time._minute >= 0 && time._minute < 60;
}

} // namespace

// With no modes to keep, fit_progress creates every one. Its answer is not needed, because a blank
// state is marked as changed anyway.
PersistentData SaveMigration::blank_state() const {
    GameStateSave progress;
    fit_progress(progress);
    return {
        ._header = _magic_header,
        ._persistent_data_version = _persistent_data_current_version,
        ._settings = SettingsData{._music_volume = default_music_volume,
                                  ._audio_effects_volume = default_audio_effects_volume,
                                  ._notifications = init_notification_week(),
                                  ._difficulty = _defaults._default_difficulty},
        ._theme = _defaults._default_theme,
        ._game_state_save = std::move(progress),
        ._is_dirty = true,
        ._footer = _magic_footer,
    };
}

// A record too short to reach the footer leaves it at 0, which fails here.
bool SaveMigration::is_ours(const PersistentData& state) {
    return state._header == _magic_header && state._footer == _magic_footer &&
           state._persistent_data_version == _persistent_data_current_version;
}

// If this throws, some modes may already be fitted, so the caller has to discard the state.
void SaveMigration::adapt(PersistentData& state) const {
    if (!state._game_state_save || !state._settings || !state._settings->_notifications) {
        throw SaveFormatError("the progress, the settings or the reminder week is absent");
    }
    // Overwrites the flag that came from the file.
    state._is_dirty = fit_progress(*state._game_state_save);

    repair_settings(*state._settings);
    if (!state._theme) {
        log::info("PersistentDataController, load_persistent_data._theme is Null, set it to new.");
        state._theme = _defaults._default_theme;
    }
}

std::optional<PersistentData> SaveMigration::read(std::string_view bytes) const {
    PersistentData state = decode_persistent_data(bytes);
    // Checked before adapt, so that a foreign state gives nothing instead of an exception about
    // its absent parts.
    if (!is_ours(state)) {
        return std::nullopt;
    }
    adapt(state);
    return state;
}

void SaveMigration::repair_settings(SettingsData& settings) const {
    keep_within_one(settings._music_volume, default_music_volume);
    keep_within_one(settings._audio_effects_volume, default_audio_effects_volume);
    // The steps of a shuffle grow exponentially with the difficulty: at 2, a level would take over a billion.
    keep_within_one(settings._difficulty, _defaults._default_difficulty);
    // One bad time replaces the whole week, switches included. More than seven entries are
    // accepted.
    const std::vector<NotificationTime>& week = settings._notifications->_notification_time_for_week;
    if (week.size() < days_in_week || !std::ranges::all_of(week, is_time_of_day)) {
        // This may free the list that `week` refers to, so `week` must not be used afterwards.
        settings._notifications = init_notification_week();
    }
}

bool SaveMigration::fit_progress(GameStateSave& progress) const {
    const std::size_t kept_modes = std::min<std::size_t>(progress._game_modes_amount, game_modes_amount);
    if (progress._save.size() < kept_modes) {
        throw SaveFormatError("fewer game modes than their count says");
    }
    // Leaves exactly the kept modes, so that each push_back below lands at the index of its game
    // mode.
    progress._save.resize(kept_modes);
    progress._game_modes_amount = game_modes_amount;
    if (!progress._player_data) {
        progress._player_data = std::make_shared<PlayerData>();
    }

    bool is_changed = kept_modes < game_modes_amount;
    for (std::size_t index = 0; index < game_modes_amount; ++index) {
        const auto game_mode = static_cast<GameMode>(index);
        if (index < kept_modes) {
            // The call stands first because || would skip it once is_changed is true, leaving
            // later modes unfitted.
            is_changed = fit_level_count(progress._save[index], game_mode) || is_changed;
        } else {
            progress._save.push_back(init_game_state_for_game_mode(game_mode));
        }
    }
    return is_changed;
}

bool SaveMigration::fit_level_count(GameStateByGameModeSave& mode_save, GameMode game_mode) const {
    if (mode_save._level_scores.size() < mode_save._levels_amount) {
        throw SaveFormatError("fewer level scores than their count says");
    }
    // Cuts to the stored count before growing. With 12 scores, a count of 10 and 12 levels in the
    // game, the last two levels start blank instead of taking up the surplus scores.
    mode_save._level_scores.resize(mode_save._levels_amount);

    const std::uint32_t levels_amount = _defaults._level_get_amount(game_mode);
    if (mode_save._levels_amount == levels_amount) {
        return false;
    }
    mode_save._level_scores.resize(levels_amount);
    mode_save._levels_amount = levels_amount;
    // When 20 levels shrink to 15, an id of 18 becomes 15, one past the last level. The last
    // played and last won ids stay as they are; find_level_score answers null for those beyond the
    // end.
    mode_save._minimum_not_won_level_id = std::min(mode_save._minimum_not_won_level_id, levels_amount);
    return true;
}

// The -1 must be given, since the fields default to 0, which is a real level id.
GameStateByGameModeSave SaveMigration::init_game_state_for_game_mode(GameMode game_mode) const {
    const std::uint32_t levels_amount = _defaults._level_get_amount(game_mode);
    return {._level_scores = std::vector<LevelScore>(levels_amount),
            ._last_played_level_id = -1,
            ._last_won_level_id = -1,
            ._levels_amount = levels_amount};
}

std::shared_ptr<NotificationWeek> SaveMigration::init_notification_week() const {
    // Whoever shares this generator continues from the new seed.
    _random.reseed(static_cast<std::int32_t>(_clock.now()._ticks));

    auto week = std::make_shared<NotificationWeek>();
    for (std::size_t day = 0; day < days_in_week; ++day) {
        const int hour = _random.range(first_reminder_hour, last_reminder_hour + 1);
        const int minute = reminder_minute_step * _random.range(0, reminder_minute_choices);
        week->_notification_time_for_week.push_back({._hour = hour, ._minute = minute, ._is_on = true});
    }
    week->_days_amount = days_in_week;
    week->_is_enabled = true;
    return week;
}

} // namespace tw
