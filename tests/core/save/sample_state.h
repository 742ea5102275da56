/*
 * Supplies the states on which the save and progress tests rest: defaults for a small game, a
 * blank state made from them and a sample with a value in almost every field. The blank state
 * comes from SaveMigration, as in a first start, while the sample is written out by hand and does
 * not depend on that code. Several tests repeat the sample's values as bytes or as Python text, so
 * a change here has to be carried over there.
 */
#pragma once

#include "core/save/format/save_migration.h"
#include "engine/random.h"
#include "map/records/map_state.h"

namespace tw {

/// A game with that many levels in its first two modes, and none in the others.
inline SaveDefaults defaults_with_levels(std::uint32_t levels_amount) {
    // The lambda copies the amount, because it is called long after this function has returned.
    // Positions count in the theme: the tests read the 7 back as the tiles color and the 20 as the
    // dice dots colors.
    return {._default_difficulty = 0.25F,
            ._default_theme = {1, 7, 0, 20, 0, 1, 0, 0, 0, 1, 0},
            ._level_get_amount = [=](GameMode mode) { return to_index(mode) < 2 ? levels_amount : 0; }};
}

inline PersistentData blank_state_with_levels(std::uint32_t levels_amount) {
    // Clock and random source need to live only for this call, since the finished state is
    // returned by value. The notification times in it are drawn from the random source.
    const VirtualClock clock;
    Random random;
    return SaveMigration{defaults_with_levels(levels_amount), clock, random}.blank_state();
}

/// Holds every kind of record, with values that tell the fields apart.
inline PersistentData sample_state() {
    // Derives all five fields from one number, so a swapped pair is noticed: game(10) holds 10,
    // 11, 12, the tenth second after the epoch and -10. The Python script in save_format_test.cpp
    // has the same rule and must stay in step.
    const auto game = [](std::uint32_t base) {
        return LevelMetrics{base, base + 1, base + 2, DateTime::unix_epoch() + 1s * base, -static_cast<int>(base)};
    };
    const auto week = std::make_shared<NotificationWeek>(NotificationWeek{{{16, 35, true}}, 7, false});

    const auto map = std::make_shared<MapState>();
    map->_all_units._id = 8;
    // Neighbouring fields mostly differ in value or type, so an exchange shows up. The name with a
    // letter outside ASCII takes more bytes than characters, and the empty optional has to be
    // written as nil.
    map->_all_units._group.push_back(std::make_shared<UnitData>(UnitData{"fort",
                                                                         1,
                                                                         true,
                                                                         false,
                                                                         "Åby",
                                                                         std::nullopt,
                                                                         2,
                                                                         "player",
                                                                         {1.0F, 2.0F, 3.0F},
                                                                         {4.0F, 5.0F, 6.0F},
                                                                         7.0F,
                                                                         true,
                                                                         {0.25F, 0.5F, 0.75F, 1.0F},
                                                                         false,
                                                                         -1,
                                                                         300,
                                                                         11,
                                                                         true,
                                                                         false}));
    // The written record begins with 2 and then 5, the reverse of the arguments.
    map->_all_roads_data.push_back(RoadData::factory(5, 2));
    map->_all_roads_data[0]->_points_on_spline_in_reference_to_small_list = {{0.5F, 0.0F, -1.0F}};
    map->_map_time_in_seconds = 9.0;
    map->_unit_id_free = 12;
    // One group that is present but empty and one that is absent, which the format must keep
    // apart. The negative key checks that keys are signed.
    map->_all_combat_groups.emplace_back(4, UnitGroup{});
    map->_all_combat_groups.emplace_back(-3, std::nullopt);
    map->_awards = {true, false};

    const auto boosters = std::make_shared<BoostersData>();
    boosters->_boosters_list.push_back(
        std::make_shared<BoosterData>(BoosterData{BoosterType::put_one_in_right_place, 3}));
    // The 70000 does not fit into 16 bits, and the missing second text is written as nil.
    const auto player = std::make_shared<PlayerData>(PlayerData{"ab", std::nullopt, 4, 70000, 6, boosters});

    // The 1 before the 900 is the number of levels and has to match the single score in the list,
    // just as the 1 in GameStateSave below has to match the single mode. Otherwise loading refuses
    // the file. The 900 ms are the total play time that competes in
    // AnOfferedStateWinsOnlyWithLongerPlayTime.
    const GameStateByGameModeSave mode{{{game(10), game(20), game(30), game(40), 5, 6, game(50)}}, -1, 0, 2, 1, 900};
    // A tick is 100 ns, so the 1'234'567 ticks in the date are 123,456,700 ns. The fraction forces
    // the longer timestamp form, and -40000 needs a signed 32-bit integer.
    return {._header = _magic_header,
            ._persistent_data_version = _persistent_data_current_version,
            ._settings = SettingsData{1.0F, true, 0.5F, false, week, 0.0F, true, 2, false, -40000},
            ._theme = ThemeData{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
            ._game_state_save = GameStateSave{{mode}, 1, map, player},
            ._save_date = DateTime::unix_epoch() + 1'797'577'200s + Duration{1'234'567},
            ._is_dirty = true,
            ._footer = _magic_footer};
}

} // namespace tw
