/*
 * Gives each saved record type a compile-time tuple of member pointers, whose order is the order
 * of values in that record's array. A pointer's index in the tuple is its field's place in the
 * file, so reordering or removing an entry shifts the later fields of existing saves.
 * PersistentData is the root, and the other records are reached through the types of its fields.
 * Types without a list fall back to a null value, which the Stored concept uses to tell records
 * from plain values.
 */
#pragma once

#include "core/save/format/save_records.h"
#include "map/records/map_state.h"

#include <tuple>

/// The layout of the save file, for its writer and its reader alike. The file is one MessagePack value, in which a
/// record is the array of the fields listed here. Old files must stay readable: only ever append to a list.
namespace tw::save_layout {

/// A place that is written as nil and skipped when read.
struct Reserved {};

// MessagePack itself sets this type number aside for timestamps, so it is not free to change.
inline constexpr std::int8_t timestamp_extension = -1;
/// The middle form of a timestamp has its nanoseconds above this many bits of seconds.
inline constexpr unsigned timestamp_seconds_bits = 34;

// The fallback for types without a list. Each specialization below may have its own tuple type,
// since a variable template's specialization need not keep the primary's type.
template <class Record>
inline constexpr std::nullptr_t fields{};

// Looks at the type of the list and not its value. A new specialization must be declared before
// anything tests its record here, or the fallback is already chosen.
template <class Record>
concept Stored = !std::is_null_pointer_v<decltype(fields<Record>)>;

// Reserved holds index 2, so that the settings stay at index 3. The footer stays at index 8 even
// when fields are added after it; moved, it would no longer be found in old files and is_ours
// would turn them down.
template <>
inline constexpr auto fields<PersistentData> = std::tuple{
    &PersistentData::_header,
    &PersistentData::_persistent_data_version,
    Reserved{},
    &PersistentData::_settings,
    &PersistentData::_theme,
    &PersistentData::_game_state_save,
    &PersistentData::_save_date,
    &PersistentData::_is_dirty,
    &PersistentData::_footer,
};

// Read row by row: _music_pause is index 1 and _audio_effects_pause index 3.
template <>
inline constexpr auto fields<SettingsData> = std::tuple{
    &SettingsData::_music_volume,           &SettingsData::_music_pause,        &SettingsData::_audio_effects_volume,
    &SettingsData::_audio_effects_pause,    &SettingsData::_notifications,      &SettingsData::_difficulty,
    &SettingsData::_time_on_screen_is_show, &SettingsData::_help_shown_counter, &SettingsData::_rating_is_rated,
    &SettingsData::_rating_later_times,
};

template <>
inline constexpr auto fields<NotificationWeek> = std::tuple{
    &NotificationWeek::_notification_time_for_week,
    &NotificationWeek::_days_amount,
    &NotificationWeek::_is_enabled,
};

// The weekday is not stored here; it is the entry's position in the week's list.
template <>
inline constexpr auto fields<NotificationTime> = std::tuple{
    &NotificationTime::_hour,
    &NotificationTime::_minute,
    &NotificationTime::_is_on,
};

// All eleven are of the same type, so two swapped entries would still compile and would silently
// exchange the player's choices.
template <>
inline constexpr auto fields<ThemeData> = std::tuple{
    &ThemeData::_tiles_shape, &ThemeData::_tiles_color, &ThemeData::_dice_shape,        &ThemeData::_dice_dots_color,
    &ThemeData::_text_color,  &ThemeData::_font,        &ThemeData::_group_style,       &ThemeData::_dice_corners,
    &ThemeData::_surface,     &ThemeData::_ui,          &ThemeData::_immovable_texture,
};

// The count is stored beside the list, and fit_progress relies on it to decide how many modes to
// keep.
template <>
inline constexpr auto fields<GameStateSave> = std::tuple{
    &GameStateSave::_save,
    &GameStateSave::_game_modes_amount,
    &GameStateSave::_map_state,
    &GameStateSave::_player_data,
};

template <>
inline constexpr auto fields<GameStateByGameModeSave> = std::tuple{
    &GameStateByGameModeSave::_level_scores,      &GameStateByGameModeSave::_last_played_level_id,
    &GameStateByGameModeSave::_last_won_level_id, &GameStateByGameModeSave::_minimum_not_won_level_id,
    &GameStateByGameModeSave::_levels_amount,     &GameStateByGameModeSave::_play_time_in_milliseconds,
};

// The best result stands last, apart from the other two victories, and has to stay there for old
// files.
template <>
inline constexpr auto fields<LevelScore> = std::tuple{
    &LevelScore::_victory_with_minimum_time,
    &LevelScore::_victory_with_minimum_touches,
    &LevelScore::_total_played,
    &LevelScore::_last_game,
    &LevelScore::_play_attempts,
    &LevelScore::_play_victories,
    &LevelScore::_victory_with_maximum_result,
};

// Each LevelScore holds five of these, so a field appended here is written five times per level.
template <>
inline constexpr auto fields<LevelMetrics> = std::tuple{
    &LevelMetrics::_play_time_in_milliseconds,
    &LevelMetrics::_touches_amount,
    &LevelMetrics::_hints_used,
    &LevelMetrics::_date_start,
    &LevelMetrics::_result,
};

template <>
inline constexpr auto fields<PlayerData> = std::tuple{
    &PlayerData::_nick_name,
    &PlayerData::_avatar,
    &PlayerData::_level,
    &PlayerData::_score_to_next_level,
    &PlayerData::_play_time_in_milliseconds,
    &PlayerData::_boosters_data,
};

// A single field still makes a record: the file has an array of one element, which is the list of
// boosters.
template <>
inline constexpr auto fields<BoostersData> = std::tuple{
    &BoostersData::_boosters_list,
};

template <>
inline constexpr auto fields<BoosterData> = std::tuple{
    &BoosterData::_type,
    &BoosterData::_amount,
};

// Pointers to members need the complete type, which save_records.h only forward-declares; hence
// the include of map_state.h.
template <>
inline constexpr auto fields<MapState> = std::tuple{
    &MapState::_all_units,    &MapState::_all_roads_data,    &MapState::_map_time_in_seconds,
    &MapState::_unit_id_free, &MapState::_all_combat_groups, &MapState::_awards,
};

template <>
inline constexpr auto fields<UnitGroup> = std::tuple{
    &UnitGroup::_id,
    &UnitGroup::_group,
};

// These 19 fields exceed the 15 elements that MessagePack's one-byte array header can count, so a
// unit's array needs a longer header.
template <>
inline constexpr auto fields<UnitData> = std::tuple{
    &UnitData::_class,
    &UnitData::_id,
    &UnitData::_is_movable,
    &UnitData::_is_moving,
    &UnitData::_name,
    &UnitData::_info,
    &UnitData::_strength_current,
    &UnitData::_owner,
    &UnitData::_position,
    &UnitData::_destination,
    &UnitData::_speed,
    &UnitData::_is_in_combat,
    &UnitData::_title_color,
    &UnitData::_untouchable_strength,
    &UnitData::_board_id,
    &UnitData::_strength_considered_max,
    &UnitData::_rank,
    &UnitData::_is_start,
    &UnitData::_is_end,
};

template <>
inline constexpr auto fields<RoadData> = std::tuple{
    &RoadData::_edge_id_small,
    &RoadData::_edge_id_large,
    &RoadData::_points_on_spline_in_reference_to_small_list,
};

} // namespace tw::save_layout
