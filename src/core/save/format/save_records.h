#pragma once

#include "core/save/format/booster_type.h"
#include "engine/clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The saved state is one tree of these records. Each record's fields stand in the order of the save file, and their
// defaults are what a reader leaves in the fields that a shorter, older record does not hold. Dates are universal
// time. Records that controllers keep hold of are shared.

namespace tw {

struct MapState;

enum class DayOfWeekName { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, AMOUNT };

inline constexpr std::size_t days_in_week = static_cast<std::size_t>(DayOfWeekName::AMOUNT);

/// One weekday's reminder, in local time.
struct NotificationTime {
    int _hour = 0;
    int _minute = 0;
    bool _is_on = false;

    bool operator==(const NotificationTime&) const = default;
};

struct NotificationWeek {
    /// Indexed by DayOfWeekName.
    std::vector<NotificationTime> _notification_time_for_week;
    std::uint32_t _days_amount = 0;
    bool _is_enabled = false;
};

struct SettingsData {
    float _music_volume = 0.0F;
    bool _music_pause = false;
    float _audio_effects_volume = 0.0F;
    bool _audio_effects_pause = false;
    std::shared_ptr<NotificationWeek> _notifications;
    /// From 0 to 1.
    float _difficulty = 0.0F;
    bool _time_on_screen_is_show = false;
    /// How often the help page has opened by itself.
    int _help_shown_counter = 0;
    bool _rating_is_rated = false;
    int _rating_later_times = 0;
};

/// The chosen looks, each an index into its list of options.
struct ThemeData {
    std::uint32_t _tiles_shape = 0;
    std::uint32_t _tiles_color = 0;
    std::uint32_t _dice_shape = 0;
    std::uint32_t _dice_dots_color = 0;
    std::uint32_t _text_color = 0;
    std::uint32_t _font = 0;
    std::uint32_t _group_style = 0;
    /// Only stored.
    std::uint32_t _dice_corners = 0;
    std::uint32_t _surface = 0;
    std::uint32_t _ui = 0;
    std::uint32_t _immovable_texture = 0;

    bool operator==(const ThemeData&) const = default;
};

/// One game of one level.
struct LevelMetrics {
    std::uint32_t _play_time_in_milliseconds = 0;
    std::uint32_t _touches_amount = 0;
    std::uint32_t _hints_used = 0;
    DateTime _date_start;
    int _result = 0;

    bool operator==(const LevelMetrics&) const = default;
};

/// All games of one level.
struct LevelScore {
    LevelMetrics _victory_with_minimum_time;
    LevelMetrics _victory_with_minimum_touches;
    /// Sums over all ended games; it has no date.
    LevelMetrics _total_played;
    LevelMetrics _last_game;
    std::uint32_t _play_attempts = 0;
    std::uint32_t _play_victories = 0;
    LevelMetrics _victory_with_maximum_result;

    bool operator==(const LevelScore&) const = default;
};

/// The progress in one game mode.
struct GameStateByGameModeSave {
    /// Null when the id names no level, as -1 does.
    [[nodiscard]] const LevelScore* find_level_score(int level_id) const;

    /// Indexed by level id.
    std::vector<LevelScore> _level_scores;
    /// Both are -1 for none.
    int _last_played_level_id = 0;
    int _last_won_level_id = 0;
    std::uint32_t _minimum_not_won_level_id = 0;
    std::uint32_t _levels_amount = 0;
    std::uint32_t _play_time_in_milliseconds = 0;

    bool operator==(const GameStateByGameModeSave&) const = default;
};

/// The stock of one type of booster.
struct BoosterData {
    BoosterType _type = BoosterType::not_defined;
    std::uint32_t _amount = 0;
};

struct BoostersData {
    std::vector<std::shared_ptr<BoosterData>> _boosters_list;
};

struct PlayerData {
    std::optional<std::string> _nick_name;
    /// The internal name of the chosen avatar.
    std::optional<std::string> _avatar;
    std::uint32_t _level = 1;
    /// The points collected within the present player level.
    std::uint32_t _score_to_next_level = 0;
    /// Only stored.
    std::uint32_t _play_time_in_milliseconds = 0;
    /// Null until the player has been given the starting stock.
    std::shared_ptr<BoostersData> _boosters_data;
};

struct GameStateSave {
    /// Indexed by GameMode.
    std::vector<GameStateByGameModeSave> _save;
    std::uint32_t _game_modes_amount = 0;
    /// Null until the map game first stores one.
    std::shared_ptr<MapState> _map_state;
    std::shared_ptr<PlayerData> _player_data = std::make_shared<PlayerData>();
};

/// The root. A state that is in use has all three of its optional records.
struct PersistentData {
    [[nodiscard]] Duration get_total_play_time() const;
    /// The whole content of the save file.
    [[nodiscard]] std::string convert_persistent_data_to_byte_array() const;

    std::uint32_t _header = 0;
    std::uint32_t _persistent_data_version = 0;
    std::optional<SettingsData> _settings;
    std::optional<ThemeData> _theme;
    std::optional<GameStateSave> _game_state_save;
    DateTime _save_date;
    /// Changed since it was last handed to the writer.
    bool _is_dirty = false;
    std::uint32_t _footer = 0;
};

} // namespace tw
