/*
 * Keeps the map moving while it shows. A coroutine loads and spawns the map on its first run, then
 * ticks at a fixed interval until the map is hidden. A tick picks locations at random near the
 * player's border, lets the player's wear down and the opponent's grow, and passes the change to
 * the same routine that battles use.
 */
#include "engine/random.h"
#include "map/map_controller.h"
#include "map/map_unit.h"
#include "map/records/map_state.h"
#include "map/strength_rules.h"

// What happens on the map by itself while it shows.

namespace tw {

namespace {

// Drawn once per location and tick. At 0.09 and a tick of 0.5 s, a change comes on average about
// once in 11 ticks, or some 5.6 s.
constexpr float momentary_strength_chance_for_player = 0.09F;
constexpr float momentary_strength_chance_for_enemy = 0.09F;
constexpr Seconds live_update_wait_between_attempts = 0.5s;
constexpr Seconds auto_save_every = 15s;
// 15 s over 0.5 s makes 30.
constexpr auto auto_save_ticks = static_cast<int>(auto_save_every / live_update_wait_between_attempts);

// Sums the neighbours that the player doesn't hold, whichever side the location itself is on. For
// a player's location they are the pressure on it, for an opponent's its support.
OpponentNeighbours opponent_neighbours_of(const MapState& map, const MapUnit& location) {
    OpponentNeighbours sum;
    for (const MapUnit* neighbour : neighbours_of(map, location)) {
        if (!neighbour->is_players()) {
            sum._strength += static_cast<float>(neighbour->data()._strength_current);
            sum._full_strength += static_cast<float>(neighbour->data()._strength_considered_max);
        }
    }
    return sum;
}

} // namespace

/// A map that is hidden and shown again between two ticks keeps its loop.
Routine MapController::map_live() {
    // The exchange marks the map as spawned and lets this block run once. The state is loaded
    // before the locations, and the roads come last because they are tied to spawned locations.
    if (!std::exchange(_is_all_spawned, true)) {
        map_state_load();
        units_visual_spawn_all();
        roads_visual_spawn_all();
    }
    locations_targets_update_all();

    // The flag is read again after each wait, so hiding the map ends the loop at the next wake-up,
    // and the save after it follows then.
    while (_is_showing) {
        map_live_tick();
        co_await wait_real(live_update_wait_between_attempts);
    }
    units_visual_save_to_active_map_state();
}

void MapController::map_live_tick() {
    // Changes take effect at once: a location that falls early in the tick already counts for its
    // new owner when later ones are looked at.
    for (MapUnit* location : locations_of(*_map_state)) {
        if (location->data()._untouchable_strength ||
            !is_belong_to_player_or_on_border_with_player(*_map_state, *location)) {
            continue;
        }
        if (const int change = momentary_strength_change_for_map_unit(*location); change != 0) {
            // Reset only when a change happens. A failed draw, or a change that rounds to 0, lets
            // the elapsed time grow, and the next change makes up for it.
            location->live_update_timer_reset();
            map_unit_strength_change(*location, change);
        }
    }
    if (_live_not_saved_counter++ > auto_save_ticks) {
        _live_not_saved_counter = 0;
        map_save_point();
    }
}

int MapController::momentary_strength_change_for_map_unit(const MapUnit& location) const {
    const bool is_players = location.is_players();
    // An opponent at full strength stops growing, while the player's locations go on wearing down
    // even when full.
    if (!is_players && location.is_strength_maxed_out()) {
        return 0;
    }
    if (random().value() >= (is_players ? momentary_strength_chance_for_player : momentary_strength_chance_for_enemy)) {
        return 0;
    }
    const auto full_strength = static_cast<float>(location.data()._strength_considered_max);
    const OpponentNeighbours neighbours = opponent_neighbours_of(*_map_state, location);
    const Seconds time = time_to_make_up_for(location.live_update_seconds_since_last_reset());
    return round_to_int(is_players ? -wear(full_strength, neighbours, time) : growth(full_strength, neighbours, time));
}

} // namespace tw
