/*
 * Shows and hides the territory map, loads and saves its state, and answers taps on locations.
 * Data goes from the saved or initial map into _map_state, from there into spawned locations and
 * roads, and back through write_back() before those are despawned. The state must be loaded before
 * anything is spawned, and locations before roads, which look up their two ends by id. Answers
 * from _front decide which locations are marked and what the menu offers, and _selected_map_unit
 * holds the one selection.
 */
#include "map/map_controller.h"

#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "map/map_awards_controller.h"
#include "map/map_check.h"
#include "map/map_road.h"
#include "map/map_ui.h"
#include "map/map_unit.h"
#include "map/records/map_state.h"
#include "presentation/camera/camera_control.h"
#include "ui/windows/ui_controller.h"

// Showing the map, and choosing a location on it.

namespace tw {

namespace {

constexpr std::string_view road_material_speed_property = "speed";

} // namespace

void MapController::init() {
    // The clone with its speed negated lets a road flow the other way without changing the shared
    // material.
    _road_material_reverse = looks()._road_material->clone();
    _road_material_reverse->set_float(road_material_speed_property,
                                      -looks()._road_material->get_float(road_material_speed_property));
    _map_awards_controller.upgrade_by_awards();
}

void MapController::from_ui_show(bool is_show) {
    // Repeating the current state does nothing, so the pop-up check and the save happen once for
    // each change.
    if (std::exchange(_is_showing, is_show) == is_show) {
        return;
    }
    // Hiding does not stop the routine, only despawn_all() here does, so a later showing may find
    // it still running.
    if (is_show && !_map_live.is_running()) {
        start_routine(map_live(), _map_live);
    }
    map_visual_show(is_show);
    if (is_show) {
        _map_awards_controller.pop_up_show_if_need();
    } else {
        map_save_point();
        selected_unit_unselect();
    }
}

void MapController::map_visual_show(bool is_show) const {
    _definition._all_visual_holder->set_active(is_show);
    if (is_show) {
        _components._camera_control->adjust_screen_size_by_world_object_size_and_reserved_for_ui_perspective(
            {._top = _definition._area.max().y,
             ._size = _definition._area._size,
             ._reserved_top = _components._ui_controller->get_ui_top_preserved_in_default_pixels_y(false),
             ._align_vertical_from_top = 0.5F});
    }
}

void MapController::map_state_load() {
    PersistentDataController& save = *_components._persistent_data_controller;
    const std::shared_ptr<MapState> saved = save.get_map_state();
    std::vector<bool> awards;
    if (saved) {
        const auto boards = _components._gameplay_manager->from_ui_callback_get_levels_amount(GameMode::SlidingLineOne);
        // Board ids in the save are checked against the number of levels in this one mode.
        const std::optional<std::string> need = find_unmet_need(*saved, static_cast<int>(boards));
        if (!need) {
            _map_state = saved;
            return;
        }
        log::warning("MapController, the saved map lacks {}, so the map starts anew.", *need);
        // The copy has to be made before record_map_state() below records the new map.
        save.keep_copy_of_file("unusable-map");
        // Awards outlive an unusable map and are carried into the fresh one.
        awards = saved->_awards;
    }
    _map_state = std::make_shared<MapState>(*_definition._map_game_state_initial);
    _map_state->_awards = std::move(awards);
    save.record_map_state(_map_state, true);
}

void MapController::units_visual_spawn_all() {
    log::info("units_visual_spawn_all");
    // Taking the list out first lets add_unit() fill the group again while the loop walks the old
    // records.
    for (const auto& record : std::exchange(_map_state->_all_units._group, {})) {
        MapUnit& location = MapUnit::spawn(_definition._unit_template, *_definition._units_holder, record,
                                           std::bind_front(&MapController::handle_unit_on_mouse, this), looks());
        _map_state->add_unit(&location, record);
        // locations_targets_update_all() dereferences this handle, so the map needs a home. If
        // several are marked as start, the last one spawned is kept.
        if (record->_is_start) {
            _map_unit_start = &location;
        }
    }
}

void MapController::roads_visual_spawn_all() {
    log::info("roads_visual_spawn_all");
    for (const auto& record : _map_state->_all_roads_data) {
        MapRoad& road = *_definition._road_template(*_definition._roads_holder).get<MapRoad>();
        // Both lookups are dereferenced, so the locations at the two ends must have been spawned
        // already.
        road.init_spawned_road(*record, *_map_state->find_map_unit_by_id(record->_edge_id_small),
                               *_map_state->find_map_unit_by_id(record->_edge_id_large));
        _map_state->_all_map_roads.emplace_back(&road);
        _map_state->_units_ids_adjacency_matrix.adjacent_add(record->_edge_id_small, record->_edge_id_large);
    }
    // Colours depend on the state of the whole map, so they wait until all roads and their
    // adjacencies are in.
    road_visual_color_all();
}

void MapController::despawn_all() {
    // A second call in a row does nothing. Otherwise the routine stops and the selection is
    // dropped first, and the views are written back while they still exist, since write_back()
    // reads from live locations and roads.
    if (!std::exchange(_is_all_spawned, false)) {
        return;
    }
    _map_live.stop();
    selected_unit_unselect();
    units_visual_save_to_active_map_state();
    roads_visual_despawn_all();
    units_visual_despawn_all();
}

void MapController::units_visual_despawn_all() {
    log::info("units_visual_despawn_all");
    for (const auto& [id, location] : std::exchange(_map_state->_dictionary_of_unit_id_to_map_unit, {})) {
        location->despawn();
    }
}

void MapController::roads_visual_despawn_all() {
    log::info("roads_visual_despawn_all");
    for (const Handle<MapRoad>& road : std::exchange(_map_state->_all_map_roads, {})) {
        road->despawn();
    }
}

void MapController::units_visual_save_to_active_map_state() {
    // The locations are collected before clear_units(), because the loop below needs them to fill
    // the state again.
    const std::vector<MapUnit*> locations = locations_of(*_map_state);
    _map_state->clear_units();
    for (MapUnit* location : locations) {
        _map_state->add_unit(location, location->write_back());
    }
    _map_state->_all_roads_data.clear();
    for (const Handle<MapRoad>& road : _map_state->_all_map_roads) {
        _map_state->_all_roads_data.push_back(road->write_back());
    }
}

void MapController::map_save_point() const {
    log::info("map_save_point");
    _components._persistent_data_controller->record_map_state(_map_state, true);
}

void MapController::locations_targets_update_all() {
    // The provision paths are worked out anew from the home before the loop asks which opponents
    // can be attacked.
    _front.provision_path_changed(*_map_state, *_map_unit_start);
    for (MapUnit* location : locations_of(*_map_state)) {
        if (_front.provision_path_is_opponent_can_be_attacked(*location) || _front.is_under_attack(*location)) {
            const SideLooks& side = looks().side(location->is_players());
            location->target_show(side._target_color, side._target_material);
            location->strength_show(true);
        } else if (!location->data()._untouchable_strength) {
            location->target_hide();
            location->strength_show(false);
        }
    }
}

/// The opponent's strength flows towards the front, and on across it.
void MapController::road_visual_color(const MapRoad& road) const {
    const MapUnit& first = road.first();
    const MapUnit& second = road.second();
    // The plain material flows from the first end to the second, and the reversed one the other
    // way. These flags pick between them.
    const bool is_first_front = is_belong_to_player_or_on_border_with_player(*_map_state, first);

    Color color = looks()._default_road_color_opponent;
    bool flows_to_first = false;
    if (first.is_players() && second.is_players()) {
        color = looks()._default_road_color_player;
    } else if (first.is_players() || second.is_players()) {
        color = looks()._default_road_color_attack;
        // If the player holds the first end, the opponent's strength at the second flows towards
        // the first, which takes the reversed material.
        flows_to_first = first.is_players();
    } else if (is_first_front != is_belong_to_player_or_on_border_with_player(*_map_state, second)) {
        color = looks()._default_road_color_support_attack;
        flows_to_first = is_first_front;
    }
    road.material_change(flows_to_first ? _road_material_reverse : looks()._road_material);
    road.color(color, color);
}

void MapController::road_visual_color_all() const {
    for (const Handle<MapRoad>& road : _map_state->_all_map_roads) {
        road_visual_color(*road);
    }
}

void MapController::handle_unit_on_mouse(MapUnit& location) {
    _components._ui_controller->buttons_common_start();
    // This is noted before the selection is cleared, so that tapping the selected location only
    // closes its menu.
    const bool was_selected = _selected_map_unit == &location;
    selected_unit_unselect();
    if (!was_selected) {
        _selected_map_unit = &location;
        unit_menu_open(location);
        location.selection_show(true);
    }
}

void MapController::unit_menu_open(const MapUnit& location) {
    MapUI& window = *_components._map_ui;
    location.ui_position_by_world_update(*window._ui_map_location_action_menu);
    const bool can_attack = _front.provision_path_is_opponent_can_be_attacked(location);
    // A location without a board cannot be fought over, so this test comes before the battle
    // buttons. Its notification carries a callback that moves the selection to an end location.
    if (location.data()._board_id < 0) {
        window.unit_menu_notification_update(looks()._notification_for_location_start,
                                             [this] { notification_callback_for_location_start(); });
        window.unit_menu_show(false, false, true);
    } else if (can_attack || location.is_players()) {
        // A player's location gets the menu even when it is not open to attack, and an opponent's
        // only when a provision path reaches it.
        window.unit_menu_show(can_attack, location.is_players(), false);
    } else {
        window.unit_menu_notification_update(looks()._notification_no_provision_path, {});
        window.unit_menu_show(false, false, true);
    }
}

// Selects through the same path as a tap, which also replaces the open menu. With several end
// locations the last one stays selected, as each call unselects the one before.
void MapController::notification_callback_for_location_start() {
    for (MapUnit* location : locations_of(*_map_state)) {
        if (location->data()._is_end) {
            handle_unit_on_mouse(*location);
        }
    }
}

void MapController::selected_unit_unselect() {
    // The menu is hidden only when a location is selected, and this must be asked before
    // unit_unselect() empties the handle.
    if (_selected_map_unit) {
        _components._map_ui->unit_menu_hide();
    }
    unit_unselect();
}

void MapController::unit_unselect() {
    if (const Handle<MapUnit> selected = std::exchange(_selected_map_unit, nullptr)) {
        selected->selection_show(false);
    }
}

void MapController::unit_blink_and_unselect(const MapUnit& location, bool is_enemy) const {
    // side() takes true for the player, hence the negation. This only blinks the location and
    // leaves _selected_map_unit as it is.
    location.blink(looks().side(!is_enemy)._selection_color);
}

} // namespace tw
