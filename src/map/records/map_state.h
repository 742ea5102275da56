#pragma once

#include "engine/color.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "map/records/adjacency_matrix.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

class MapRoad;
class MapUnit;

/// One location of the map. The fields stand in the order of the save file; those without a comment here that
/// speak of movement or combat are only stored.
struct UnitData {
    /// Picks the location's picture.
    std::optional<std::string> _class;
    int _id = 0;
    bool _is_movable = false;
    bool _is_moving = false;
    std::optional<std::string> _name;
    std::optional<std::string> _info;
    int _strength_current = 0;
    std::optional<std::string> _owner;
    Vec3 _position{0.0F};
    Vec3 _destination{0.0F};
    float _speed = 0.0F;
    bool _is_in_combat = false;
    Color _title_color = colors::clear;
    /// Its strength neither changes nor shows, and it never counts as under attack.
    bool _untouchable_strength = false;
    /// The level of the first game mode that is fought for this location; negative for none.
    int _board_id = 0;
    int _strength_considered_max = 0;
    int _rank = 0;
    /// The player's home.
    bool _is_start = false;
    /// A capital of the opponent.
    bool _is_end = false;

    bool operator==(const UnitData&) const = default;
};

[[nodiscard]] constexpr std::string_view unit_owner_of_player() {
    return "player";
}

[[nodiscard]] constexpr std::string_view unit_owner_of_enemy() {
    return "enemy_01";
}

[[nodiscard]] bool unit_owner_is_player(const UnitData& unit);
/// Any owner but the player, and no owner, counts as the opponent.
[[nodiscard]] bool unit_owner_is_enemy_of_player(const UnitData& unit);

/// A list of locations. Their records are shared with the objects on the map, so a copy makes new ones.
struct UnitGroup {
    UnitGroup() = default;
    UnitGroup(const UnitGroup& other);
    UnitGroup(UnitGroup&&) = default;
    UnitGroup& operator=(const UnitGroup&) = delete;
    UnitGroup& operator=(UnitGroup&&) = default;

    int _id = 0;
    std::vector<std::shared_ptr<UnitData>> _group;
};

/// A road between two locations.
struct RoadData {
    RoadData() = default;
    RoadData(int edge_first, int edge_second);

    /// Null when an id is negative or both are the same.
    [[nodiscard]] static std::shared_ptr<RoadData> factory(int edge_first, int edge_second);

    int _edge_id_small = 0;
    int _edge_id_large = 0;
    /// The inner points of the curve, as offsets from the road's first point. Empty for a straight road.
    std::vector<Vec3> _points_on_spline_in_reference_to_small_list;
};

/// The whole state of the map game: the same object is live while the map shows and lies in the saved state.
struct MapState {
    MapState() = default;
    /// A fresh game on the other's map: locations of its own, the same road records, no awards and nothing spawned.
    explicit MapState(const MapState& other);
    MapState& operator=(const MapState&) = delete;

    /// Empty when no such location is spawned.
    [[nodiscard]] Handle<MapUnit> find_map_unit_by_id(int id) const;
    /// Null when no location is fought for on that board.
    [[nodiscard]] std::shared_ptr<UnitData> find_map_unit_data_by_board_id(int board_id) const;
    void clear_units();
    /// Enters a spawned location with the record that it shows.
    void add_unit(const Handle<MapUnit>& map_unit, std::shared_ptr<UnitData> unit_data);
    int generate_new_unit_id();

    UnitGroup _all_units;
    std::vector<std::shared_ptr<RoadData>> _all_roads_data;
    double _map_time_in_seconds = 0.0;
    int _unit_id_free = 0;
    std::vector<std::pair<int, std::optional<UnitGroup>>> _all_combat_groups;
    std::vector<bool> _awards;

    // What follows is not saved. Both lists are in the order of spawning.
    std::vector<Handle<MapRoad>> _all_map_roads;
    std::vector<std::pair<int, Handle<MapUnit>>> _dictionary_of_unit_id_to_map_unit;
    AdjacencyMatrix<int> _units_ids_adjacency_matrix;
};

} // namespace tw
