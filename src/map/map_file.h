#pragma once

#include "engine/math.h"
#include "map/unit_visual_collection.h"

#include <memory>
#include <string_view>

namespace tw {

class Assets;
class Data;
struct MapState;

inline constexpr std::string_view map_file_name = "map.json";

/// The map that a new player meets, from the file's "locations" and "roads". It is read, but not checked.
[[nodiscard]] std::shared_ptr<MapState> read_initial_map(const Data& map);
/// The part of the world that must be on the screen: the file's "size", about the origin.
[[nodiscard]] Rect read_map_area(const Data& map);
/// The pictures of the file's "classes".
[[nodiscard]] UnitVisualCollection read_unit_visuals(const Data& map, Assets& assets);

} // namespace tw
