/*
 * Tells owners apart, copies groups and whole states, and looks up locations. The records in
 * _all_units and the handles in _dictionary_of_unit_id_to_map_unit belong together, so add_unit
 * fills both lists and clear_units empties both. Lookups walk a list from the front and take the
 * first match.
 */
#include "map/records/map_state.h"

#include <algorithm>

namespace tw {

namespace {

using SpawnedUnit = std::pair<int, Handle<MapUnit>>;

} // namespace

bool unit_owner_is_player(const UnitData& unit) {
    return unit._owner == unit_owner_of_player();
}

bool unit_owner_is_enemy_of_player(const UnitData& unit) {
    return !unit_owner_is_player(unit);
}

// Copying the pointers would let a change in one group show in the other. No entry may be null, as
// each is dereferenced.
UnitGroup::UnitGroup(const UnitGroup& other) : _id(other._id) {
    for (const auto& unit : other._group) {
        _group.push_back(std::make_shared<UnitData>(*unit));
    }
}

// The ends 7 and 3 are stored as 3 and 7 in either order, so a road has one form.
RoadData::RoadData(int edge_first, int edge_second)
    : _edge_id_small(std::min(edge_first, edge_second)), _edge_id_large(std::max(edge_first, edge_second)) {}

std::shared_ptr<RoadData> RoadData::factory(int edge_first, int edge_second) {
    if (edge_first < 0 || edge_second < 0 || edge_first == edge_second) {
        return nullptr;
    }
    return std::make_shared<RoadData>(edge_first, edge_second);
}

// _unit_id_free is carried over because the copied locations keep their ids, and a restart at 0
// could hand those out again.
MapState::MapState(const MapState& other)
    : _all_units(other._all_units),
      _all_roads_data(other._all_roads_data),
      _map_time_in_seconds(other._map_time_in_seconds),
      _unit_id_free(other._unit_id_free) {}

Handle<MapUnit> MapState::find_map_unit_by_id(int id) const {
    const auto found = std::ranges::find(_dictionary_of_unit_id_to_map_unit, id, &SpawnedUnit::first);
    return found == _dictionary_of_unit_id_to_map_unit.end() ? Handle<MapUnit>{} : found->second;
}

std::shared_ptr<UnitData> MapState::find_map_unit_data_by_board_id(int board_id) const {
    const auto found = std::ranges::find(_all_units._group, board_id, &UnitData::_board_id);
    return found == _all_units._group.end() ? nullptr : *found;
}

void MapState::clear_units() {
    _all_units._group.clear();
    _dictionary_of_unit_id_to_map_unit.clear();
}

void MapState::add_unit(const Handle<MapUnit>& map_unit, std::shared_ptr<UnitData> unit_data) {
    const auto found = std::ranges::find(_dictionary_of_unit_id_to_map_unit, unit_data->_id, &SpawnedUnit::first);
    if (found == _dictionary_of_unit_id_to_map_unit.end()) {
        _dictionary_of_unit_id_to_map_unit.emplace_back(unit_data->_id, map_unit);
    } else {
        // A known id keeps its place in the list, and only its handle is replaced.
        found->second = map_unit;
    }
    _all_units._group.push_back(std::move(unit_data));
}

int MapState::generate_new_unit_id() {
    return _unit_id_free++;
}

} // namespace tw
