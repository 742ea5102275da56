#pragma once

#include "engine/scene/node.h"
#include "map/map_front.h"
#include "map/map_looks.h"

#include <memory>

namespace tw {

class MapAwardsController;
class MapRoad;
struct BattleStrength;
struct Components;

/// What the map is built of.
struct MapDefinition {
    /// Play never changes it.
    std::shared_ptr<const MapState> _map_game_state_initial;
    /// The part of the world that must be on the screen.
    Rect _area;
    /// The root of all that is drawn for the map. It starts inactive.
    Node* _all_visual_holder = nullptr;
    Node* _units_holder = nullptr;
    Node* _roads_holder = nullptr;
    ObjectTemplate _unit_template;
    ObjectTemplate _road_template;
    MapLooks _looks;
};

/// The territory map. It spawns the locations and roads when it is first shown, answers taps with the action menu,
/// and starts battles, which are ordinary levels whose points go to the strength of the location. While it shows,
/// the opponent grows stronger along the front and wears the player down.
class MapController final : public Component {
public:
    MapController(Components& components, MapDefinition definition, MapAwardsController& awards)
        : _components(components), _definition(std::move(definition)), _map_awards_controller(awards) {}

    void init();
    void from_ui_show(bool is_show);
    [[nodiscard]] bool is_showing() const { return _is_showing; }
    /// Null until the map is first shown.
    [[nodiscard]] const std::shared_ptr<MapState>& map_state() const { return _map_state; }
    [[nodiscard]] const MapFront& front() const { return _front; }
    [[nodiscard]] const MapAwardsController& awards() const { return _map_awards_controller; }

    /// Writes the view back and takes the locations and roads away. The next showing makes them anew.
    void despawn_all();

    /// Selects the location and opens its menu; the selected one is only unselected.
    void handle_unit_on_mouse(MapUnit& location);
    void selected_unit_unselect();
    /// Leaves the menu as it is.
    void unit_unselect();
    [[nodiscard]] const std::shared_ptr<Material>& get_road_material() const {
        return _definition._looks._road_material;
    }
    /// Null when there is none.
    [[nodiscard]] MapUnit* selected_unit() const { return _selected_map_unit.get(); }
    void unit_blink_and_unselect(const MapUnit& location, bool is_enemy) const;

    /// Attacks the selected location, or defends it when it is the player's.
    void from_ui_unit_menu_battle();
    /// A restart counts the points too, and the battle goes on.
    void from_level_done(int score_points, bool is_restarting);
    [[nodiscard]] BattleStrength calculate_ui_slider_strength_and_action_for_current_battle(int score) const;
    [[nodiscard]] bool battle_is_last_location() const;
    [[nodiscard]] bool battle_is_belong_to_player() const;

    /// A location whose strength falls below 0 changes hands, and keeps what was to spare. Answers whether it did.
    bool map_unit_strength_change(MapUnit& location, int contribute_strength);
    /// One tick's change, which is mostly 0. It draws from the scene's generator.
    [[nodiscard]] int momentary_strength_change_for_map_unit(const MapUnit& location) const;

private:
    [[nodiscard]] const MapLooks& looks() const { return _definition._looks; }

    void map_state_load();
    void units_visual_spawn_all();
    void roads_visual_spawn_all();
    void units_visual_despawn_all();
    void roads_visual_despawn_all();
    void units_visual_save_to_active_map_state();
    void map_save_point() const;
    void map_visual_show(bool is_show) const;

    void locations_targets_update_all();
    void road_visual_color(const MapRoad& road) const;
    void road_visual_color_all() const;
    void unit_menu_open(const MapUnit& location);
    void notification_callback_for_location_start();

    void action_tacking_fee_decide(const MapUnit& location) const;
    void owner_change(MapUnit& location);
    void awards_check(const MapUnit& location, bool is_captured);

    Routine map_live();
    void map_live_tick();

    Components& _components;
    MapDefinition _definition;
    MapAwardsController& _map_awards_controller;
    std::shared_ptr<Material> _road_material_reverse;

    std::shared_ptr<MapState> _map_state;
    MapFront _front;
    Handle<MapUnit> _map_unit_start;
    Handle<MapUnit> _selected_map_unit;
    /// Empty outside a battle. Its owner, who may change at a restart, says whether it is attacked or defended.
    Handle<MapUnit> _map_unit_selected_for_combat;
    bool _is_showing = false;
    bool _is_all_spawned = false;

    RoutineHandle _map_live;
    int _live_not_saved_counter = 0;
};

} // namespace tw
