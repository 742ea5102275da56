/*
 * Checks the map of a game that has one, and does nothing for other games. check_map() loads the
 * file once and uses it in two forms: raw Data for the classes and the area, and a MapState for
 * the locations and roads. Locations are checked singly first; the rules for the map as a whole
 * follow only if find_unmet_need() has nothing to report.
 */
#include "content_checker/rules/rules.h"
#include "engine/data.h"
#include "map/map_check.h"
#include "map/map_file.h"
#include "map/records/map_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace tw {

namespace {

/// The growth of a weaker location is rounded away.
constexpr int least_full_strength = 100;
/// How far the middle of the locations may lie from x = 0, where the camera stands.
constexpr float most_off_centre = 0.5F;

// Repeats passes over the roads until one adds nothing. A road with either end reached adds both,
// so its direction is irrelevant. From home 1 with roads 2-3 and 1-2 in that order, the first pass
// adds 2, the second 3, and the third ends the loop.
std::set<int> reachable_from(int home, const MapState& map) {
    std::set<int> reached{home};
    for (std::size_t before = 0; before != reached.size();) {
        before = reached.size();
        for (const auto& road : map._all_roads_data) {
            if (reached.contains(road->_edge_id_small) || reached.contains(road->_edge_id_large)) {
                reached.insert({road->_edge_id_small, road->_edge_id_large});
            }
        }
    }
    return reached;
}

void check_location(GameCheck& check, const Data& file, const UnitData& unit) {
    const auto expect = [&](bool holds, std::string_view expected) {
        check.expect(holds, map_file_name, fmt::format("{} for location {}", expected, unit._id));
    };
    const Data classes = file["classes"];
    const std::string unit_class = unit._class.value_or("");
    const Rect area = read_map_area(file);

    expect(unit._strength_considered_max >= least_full_strength,
           fmt::format("a full strength of {} or more", least_full_strength));
    expect(unit._is_start || unit._board_id >= 0, "a board");
    // The class has to be listed before its entry is read as the picture's path, hence the order
    // of the two conditions.
    expect(classes.has(unit_class) &&
               ContentFolders::of_game(check.game()._folder).find(classes[unit_class].as<std::string>()),
           "a class with a picture");
    expect(area.contains(Vec2{unit._position}), "a place inside the map");
}

void check_whole(GameCheck& check, const MapState& map) {
    const auto expect = [&](bool holds, std::string_view expected) { check.expect(holds, map_file_name, expected); };
    const auto& units = map._all_units._group;
    // The first star takes the pointer from the iterator, the second the unit from the pointer.
    // The search result is not tested, so a map must have a start location before it gets here.
    const UnitData& home = **std::ranges::find_if(units, &UnitData::_is_start);
    const auto [west, east] = std::ranges::minmax(units, {}, [](const auto& unit) { return unit->_position.x; });

    expect(std::ranges::count_if(units, &UnitData::_is_start) == 1, "only one home");
    expect(home._strength_current >= home._strength_considered_max, "a home at full strength");
    expect(std::ranges::any_of(units, &UnitData::_is_end), "a capital");
    // Comparing sizes is enough as long as ids are unique and roads name only existing locations.
    expect(reachable_from(home._id, map).size() == units.size(), "roads from the home to every location");
    // Only the two outermost locations count, not the average: x from -3 to 4 gives 0.5 and
    // passes, -3 to 5 gives 1 and fails.
    expect(std::abs(west->_position.x + east->_position.x) / 2.0F <= most_off_centre, "locations centred on x = 0");
}

} // namespace

void check_map(GameCheck& check) {
    if (!check.has(Feature::feature_map)) {
        return;
    }
    const Data file = Data::load(ContentFolders::of_game(check.game()._folder).require(map_file_name));
    const std::shared_ptr<const MapState> map = read_initial_map(file);
    for (const auto& unit : map->_all_units._group) {
        check_location(check, file, *unit);
    }
    // Only levels whose _game_mode is 0 are counted as boards for the map.
    const auto boards = static_cast<int>(std::ranges::count(check.levels(), 0, &CheckedLevel::_game_mode));
    if (const std::optional<std::string> need = find_unmet_need(*map, boards)) {
        check.expect(false, map_file_name, *need);
    } else {
        check_whole(check, *map);
    }
}

} // namespace tw
