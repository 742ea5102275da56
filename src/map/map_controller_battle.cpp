/*
 * Carries a battle from the map into the game window and its score back onto the map. The location
 * selected at the start is held as the combat location until the level ends, and the slider, the
 * fee and the result read it from there. Strength changes, from battles as from the live map, go
 * through one routine that settles the new strength first, then the owner, the awards and the
 * display. That order matters, because the later steps read what the earlier ones wrote.
 */
#include "board/score_counter.h"
#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "engine/log.h"
#include "map/map_awards_controller.h"
#include "map/map_controller.h"
#include "map/map_ui.h"
#include "map/map_unit.h"
#include "map/records/map_state.h"
#include "map/strength_rules.h"
#include "ui/game/ui_controller_game.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>
#include <limits>

// Battles, and what a change of strength brings about.

namespace tw {

// Does nothing without a selection. A location without a picture is refused before any battle
// state is set, so the previous state stays as it was.
void MapController::from_ui_unit_menu_battle() {
    if (!_selected_map_unit) {
        return;
    }
    const MapUnit& location = *_selected_map_unit;
    if (!location.picture()) {
        log::error("MapController, location {} has no picture, and cannot be fought for.", location.data()._id);
        return;
    }
    // Kept apart from the selection, which may change while the battle runs. The slider callback
    // bound below reads this field at each call, and gets an empty result while it is null.
    _map_unit_selected_for_combat = _selected_map_unit;
    _components._ui_controller_game->metrics_battle_init(
        location.picture(),
        std::bind_front(&MapController::calculate_ui_slider_strength_and_action_for_current_battle, this));
    action_tacking_fee_decide(location);

    // The lambda holds the window controller by reference, so that controller must outlive the
    // callback.
    const auto callback_from_map = [&windows = *_components._ui_controller](const AdsLoadingStatus& status) {
        windows.game_background_update();
        windows.windows_transitions_according_ads_loading_status(status, UIWindowName::map, UIWindowName::game);
    };
    _components._gameplay_manager->from_map_callback_start_playing(callback_from_map, GameMode::SlidingLineOne,
                                                                   location.data()._board_id);
}

void MapController::action_tacking_fee_decide(const MapUnit& location) const {
    _components._score_counter->reset_start_score(entry_fee(location.data()));
}

// The score helps the player's side: it strengthens a location the player holds and weakens one
// the opponent holds. With a score of 30, an own location at 50 goes to 80 and an opponent's to
// 20. A score of zero changes and saves nothing. A score without a location is logged, and the
// return to the map still follows.
void MapController::from_level_done(int score_points, bool is_restarting) {
    log::info("from_level_done, score_points: {}", score_points);
    MapUnit* location = _map_unit_selected_for_combat.get();
    if (score_points != 0 && location == nullptr) {
        log::error("_selected_map_unit is null!");
    } else if (score_points != 0) {
        map_unit_strength_change(*location, location->is_players() ? score_points : -score_points);
        map_save_point();
    }

    // A restart keeps the combat location and sets the fee again from its record, which by now
    // holds the new strength and perhaps a new owner. Otherwise the battle is over and the
    // location is let go before the windows change.
    if (!is_restarting) {
        _map_unit_selected_for_combat = nullptr;
        _components._map_ui->level_done_return_to_map();
    } else if (location != nullptr) {
        action_tacking_fee_decide(*location);
    }
}

// Picks the slider's side and arguments for the score so far. Against an opponent at 50, a score
// of 30 passes 50 and -30 with the opponent's colours, while a score of 70 passes -50 and 70 with
// the player's. For an own location the strength and the score go in unchanged.
BattleStrength MapController::calculate_ui_slider_strength_and_action_for_current_battle(int score) const {
    if (!_map_unit_selected_for_combat) {
        return {};
    }
    const UnitData& location = _map_unit_selected_for_combat->data();
    // Counted from the player's side, the opponent's strength is a debt that the score pays off.
    const int strength = battle_is_belong_to_player() ? location._strength_current : -location._strength_current;
    // The comparison is strict, as in map_unit_strength_change: a score equal to the strength
    // brings the location to 0 and leaves it with its owner.
    const bool is_conquered = battle_is_belong_to_player() || score > location._strength_current;
    const int sign = is_conquered ? 1 : -1;
    const SideLooks& side = looks().side(is_conquered);
    return {._strength_normalized =
                calculate_strength_for_ui(sign * strength, location._strength_considered_max, sign * score),
            ._is_player_conquered = is_conquered,
            ._action_to_show =
                is_conquered ? looks()._battle_action_sprite_defend : looks()._battle_action_sprite_attack,
            ._color_strength_min = side._color_strength_min,
            ._color_strength_max = side._color_strength_max};
}

bool MapController::battle_is_last_location() const {
    return _map_unit_selected_for_combat && _map_unit_selected_for_combat->data()._is_end;
}

bool MapController::battle_is_belong_to_player() const {
    return _map_unit_selected_for_combat && _map_unit_selected_for_combat->is_players();
}

// Applies a signed change and returns whether the location changed hands. A result below zero
// means the other side has won, with the surplus as its strength: 50 with -70 gives -20, so the
// new owner starts at 20. Nothing here caps the strength at the location's full value.
bool MapController::map_unit_strength_change(MapUnit& location, int contribute_strength) {
    if (contribute_strength == 0) {
        return false;
    }
    // Widened to 64 bits so that the sum can't overflow; the result is then cut to the largest
    // int.
    const std::int64_t strength = std::int64_t{location.data()._strength_current} + contribute_strength;
    const bool changes_hands = strength < 0;
    // Set before the awards are looked at, since earning one saves the map.
    location.data()._strength_current =
        static_cast<int>(std::min<std::int64_t>(std::abs(strength), std::numeric_limits<int>::max()));
    if (changes_hands) {
        owner_change(location);
    }
    // Tested after the owner change, so a location just lost skips the awards and one just
    // captured is looked at.
    if (location.is_players()) {
        awards_check(location, changes_hands);
    }
    location.update_info_ui();
    return changes_hands;
}

// Hands the location to the other side. The owner is written first, because the roads and the
// targets are worked out anew from it.
void MapController::owner_change(MapUnit& location) {
    location.data()._owner = location.is_players() ? unit_owner_of_enemy() : unit_owner_of_player();
    log::info("map_live, is_any_owner_changed!");
    road_visual_color_all();
    locations_targets_update_all();
    if (MapUnit* selected = selected_unit()) {
        // Its menu may have other things to offer now.
        selected_unit_unselect();
        handle_unit_on_mouse(*selected);
    }
}

// Expects a location that the player holds by now. The awards build on each other: the end
// location, then the whole map, then the whole map at full strength. It also runs for changes
// without a capture, since the last award can be reached by strengthening alone.
void MapController::awards_check(const MapUnit& location, bool is_captured) {
    using enum AwardIndexes;
    MapAwardsController& awards = _map_awards_controller;
    const std::vector<MapUnit*> locations = locations_of(*_map_state);
    const bool holds_all = std::ranges::all_of(locations, &MapUnit::is_players);

    // Comes before the test below, so that an end location captured last can count towards the
    // next award in the same call.
    if (is_captured && location.data()._is_end) {
        awards.record_award(end_captured);
    }
    if (!holds_all || !awards.is_award_held(end_captured)) {
        return;
    }
    if (is_captured) {
        awards.record_award(all_captured);
    }
    if (awards.is_award_held(all_captured) && std::ranges::all_of(locations, &MapUnit::is_strength_maxed_out)) {
        awards.record_award(all_full);
    }
}

} // namespace tw
