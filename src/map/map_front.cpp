/*
 * Works out from the owners and the roads where the two sides touch. Free functions list locations
 * and neighbours as pointers that the caller doesn't own, and the front keeps ids taken from them.
 * Its queries answer from the last call of provision_path_changed, so that has to run again after
 * an owner changes.
 */
#include "map/map_front.h"

#include "map/map_unit.h"
#include "map/records/map_state.h"

#include <algorithm>

namespace tw {

namespace {

bool lists(const std::vector<int>& ids, const MapUnit& location) {
    return std::ranges::find(ids, location.data()._id) != ids.end();
}

} // namespace

std::vector<MapUnit*> locations_of(const MapState& map) {
    std::vector<MapUnit*> locations;
    locations.reserve(map._dictionary_of_unit_id_to_map_unit.size());
    for (const auto& [id, location] : map._dictionary_of_unit_id_to_map_unit) {
        locations.push_back(&*location);
    }
    return locations;
}

// A location without roads has no neighbours and gives an empty list. The ids that roads name must
// belong to spawned locations, since the lookup is dereferenced unchecked.
std::vector<MapUnit*> neighbours_of(const MapState& map, const MapUnit& location) {
    std::vector<MapUnit*> neighbours;
    if (const std::vector<int>* ids = map._units_ids_adjacency_matrix.get_adjacent(location.data()._id)) {
        for (const int id : *ids) {
            neighbours.push_back(&*map.find_map_unit_by_id(id));
        }
    }
    return neighbours;
}

// Without neighbours all_of is true, so a lone location of the player has no border here.
bool is_belong_to_enemy_or_on_border_with_enemy(const MapState& map, const MapUnit& location) {
    return !location.is_players() || !std::ranges::all_of(neighbours_of(map, location), &MapUnit::is_players);
}

bool is_belong_to_player_or_on_border_with_player(const MapState& map, const MapUnit& location) {
    return location.is_players() || std::ranges::any_of(neighbours_of(map, location), &MapUnit::is_players);
}

// Searches outward from the home through the player's locations. Opponents met on the way are
// noted but not passed through: on a chain 1-2-3-4 with home 1, where the player holds 1 and 2,
// the supplied ids are 1 and 2 and the attackable one is 3, while 4 stays out of reach.
void MapFront::provision_path_changed(const MapState& map, const MapUnit& home) {
    _player_connected_to_start = {home.data()._id};
    _enemies_can_be_attacked.clear();
    // The list is its own queue.
    for (std::size_t head = 0; head < _player_connected_to_start.size(); ++head) {
        for (const MapUnit* neighbour :
             neighbours_of(map, *map.find_map_unit_by_id(_player_connected_to_start[head]))) {
            std::vector<int>& ids = neighbour->is_players() ? _player_connected_to_start : _enemies_can_be_attacked;
            // Keeps ids unique, which also ends the search where roads form a ring.
            if (!lists(ids, *neighbour)) {
                ids.push_back(neighbour->data()._id);
            }
        }
    }

    // Independent of supply: a player's location cut off from home is listed too if it borders the
    // opponent.
    _player_under_attack.clear();
    for (const MapUnit* location : locations_of(map)) {
        if (location->is_players() && !location->data()._untouchable_strength &&
            is_belong_to_enemy_or_on_border_with_enemy(map, *location)) {
            _player_under_attack.push_back(location->data()._id);
        }
    }
}

bool MapFront::provision_path_is_player_on_provision_path(const MapUnit& location) const {
    return lists(_player_connected_to_start, location);
}

bool MapFront::provision_path_is_opponent_can_be_attacked(const MapUnit& location) const {
    return lists(_enemies_can_be_attacked, location);
}

bool MapFront::is_under_attack(const MapUnit& location) const {
    return lists(_player_under_attack, location);
}

} // namespace tw
