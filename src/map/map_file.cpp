/*
 * Turns the parsed map file into the records that the map starts from, and reads the visible area
 * and the class pictures from the same data. Locations are read before roads, and the next free id
 * is worked out along the way. Keys read with a default may be left out of the file; the others
 * are expected in it.
 */
#include "map/map_file.h"

#include "engine/data.h"
#include "engine/render/assets.h"
#include "map/records/map_state.h"

#include <algorithm>

namespace tw {

namespace {

UnitData read_location(const Data& data) {
    // One key decides two things: the home belongs to the player and is the start location. Other
    // locations begin with the opponent.
    const bool is_home = data.get("home", false);
    return {._class = data["class"].as<std::string>(),
            ._id = data["id"].as<int>(),
            ._name = data["name"].as<std::string>(),
            ._strength_current = data["strength"].as<int>(),
            ._owner = std::string{is_home ? unit_owner_of_player() : unit_owner_of_enemy()},
            ._position = {data["at"].as<Vec2>(), 0.0F},
            ._title_color = data.get("title_color", colors::white),
            ._untouchable_strength = data.get("untouchable", false),
            ._board_id = data.get("board", -1),
            ._strength_considered_max = data["full"].as<int>(),
            ._rank = data.get("rank", 0),
            ._is_start = is_home,
            ._is_end = data.get("capital", false)};
}

// The order of the ids matters because the "via" offsets are measured from the first end. With
// ends 3 and 7, an offset of (1, 2) lies one right of and two above the foot of location 3;
// swapped ends would bend the road from the wrong place.
std::shared_ptr<RoadData> read_road(const Data& data) {
    const auto ends = data["between"].as<IVec2>();
    std::shared_ptr<RoadData> road = RoadData::factory(ends.x, ends.y);
    if (!road || ends.x > ends.y) {
        data["between"].fail("the ids of two locations, the smaller first");
    }
    if (data.has("via")) {
        for (const Vec2 offset : data["via"].as_list<Vec2>()) {
            road->_points_on_spline_in_reference_to_small_list.emplace_back(offset, 0.0F);
        }
    }
    return road;
}

} // namespace

std::shared_ptr<MapState> read_initial_map(const Data& map) {
    auto state = std::make_shared<MapState>();
    for (const Data& location : map["locations"].items()) {
        const auto& unit = state->_all_units._group.emplace_back(std::make_shared<UnitData>(read_location(location)));
        // Keeps the free id above the ids read so far, in whatever order they come: ids 1, 5 and 3
        // leave it at 6 or higher.
        state->_unit_id_free = std::max(state->_unit_id_free, unit->_id + 1);
    }
    for (const Data& road : map["roads"].items()) {
        state->_all_roads_data.push_back(read_road(road));
    }
    return state;
}

// Puts the corner at minus half the size, so a size of 20 by 10 starts at (-10, -5).
Rect read_map_area(const Data& map) {
    const auto size = map["size"].as<Vec2>();
    return {-size / 2.0F, size};
}

UnitVisualCollection read_unit_visuals(const Data& map, Assets& assets) {
    UnitVisualCollection visuals;
    for (const auto& [unit_class, picture] : map["classes"].members()) {
        visuals._unit_visual_list.push_back({unit_class, assets.sprite(picture.as<std::string>())});
    }
    return visuals;
}

} // namespace tw
