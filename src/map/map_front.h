#pragma once

#include <vector>

namespace tw {

class MapUnit;
struct MapState;

/// The spawned locations, in the order of the unit list.
[[nodiscard]] std::vector<MapUnit*> locations_of(const MapState& map);
/// Those that a road joins to the location, in the order of the roads.
[[nodiscard]] std::vector<MapUnit*> neighbours_of(const MapState& map, const MapUnit& location);
[[nodiscard]] bool is_belong_to_enemy_or_on_border_with_enemy(const MapState& map, const MapUnit& location);
[[nodiscard]] bool is_belong_to_player_or_on_border_with_player(const MapState& map, const MapUnit& location);

/// Where the two sides meet: what the player can supply from home, can attack from there, and must defend.
class MapFront {
public:
    /// The path starts at the home, whoever holds it.
    void provision_path_changed(const MapState& map, const MapUnit& home);

    [[nodiscard]] bool provision_path_is_player_on_provision_path(const MapUnit& location) const;
    [[nodiscard]] bool provision_path_is_opponent_can_be_attacked(const MapUnit& location) const;
    [[nodiscard]] bool is_under_attack(const MapUnit& location) const;

private:
    // Ids of locations.
    std::vector<int> _player_connected_to_start;
    std::vector<int> _enemies_can_be_attacked;
    std::vector<int> _player_under_attack;
};

} // namespace tw
