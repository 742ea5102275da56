#pragma once

#include "map/map_controller.h"
#include "map/map_unit.h"
#include "map/records/map_state.h"
#include "play/game_test.h"

namespace tw {

/// The game of the map, open at the map.
class MapTest : public GameTest {
protected:
    // Ids of locations.
    static constexpr int home = 0;
    static constexpr int millbrook = 1;
    /// Next to Millbrook, but not to the home.
    static constexpr int saltmarsh = 3;
    /// Next to both Millbrook and the home.
    static constexpr int barley_cross = 4;
    static constexpr int capital = 22;

    void SetUp() override;
    /// Quits, starts again, and returns to the map.
    void reopen();

    [[nodiscard]] MapController& map() const { return *components()._map_controller; }
    [[nodiscard]] MapUnit& location(int id) const { return *map().map_state()->find_map_unit_by_id(id); }
    [[nodiscard]] int strength(int id) const { return location(id).data()._strength_current; }
    /// The buttons of the action menu, as in "attack cancel".
    [[nodiscard]] std::string menu() const;

    void tap(int id) const;
    /// Attacks or defends the location.
    void begin_battle(int id) const;
    /// Hands the location to the other side with that strength, without a battle.
    void flip(int id, int new_strength) const;
};

} // namespace tw
