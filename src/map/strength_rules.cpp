/*
 * Turns strengths and elapsed time into a displayed share, a battle's starting score and live
 * changes. Wear and growth both scale a full-pace change, linear in time, by how full the
 * opponent's neighbours are and by how strong they are beside the location itself.
 */
#include "map/strength_rules.h"

#include "map/records/map_state.h"

#include <algorithm>

namespace tw {

namespace {

constexpr float action_tacking_fee_max = 50.0F;
constexpr Seconds tentative_change_every = 5s;
constexpr Seconds tentative_change_every_max = 2 * tentative_change_every;
constexpr Seconds internal_growth_time_to_max_out = 360s;
constexpr Seconds growth_by_neighbours_time_to_max_out = 240s;
constexpr Seconds wear_by_neighbours_time_to_max_out = 240s;

float at_full_pace(float full_strength, Seconds time, Seconds time_to_max_out) {
    return time.count() * full_strength / time_to_max_out.count();
}

// Without neighbours the full strength is 0, and this answers 0 instead of dividing by it.
float fill_of(const OpponentNeighbours& neighbours) {
    return neighbours._full_strength > 0.0F ? clamp01(neighbours._strength / neighbours._full_strength) : 0.0F;
}

} // namespace

float calculate_strength_for_ui(int strength_current, int strength_considered_max, int addition) {
    // Widened first, so that the sum cannot overflow an int.
    const auto strength = static_cast<float>(std::int64_t{strength_current} + addition);
    return std::max(strength / static_cast<float>(strength_considered_max), 0.0F);
}

float entry_fee(const UnitData& location) {
    const float fee = -action_tacking_fee_max * static_cast<float>(location._strength_current) /
                      static_cast<float>(location._strength_considered_max);
    // Both are negative, so max caps the cost: 20 of 40 gives -25, while 60 of 40 gives -50, not
    // -75.
    return std::max(fee, -action_tacking_fee_max);
}

Seconds time_to_make_up_for(Seconds since_last_change) {
    // Up to 10 s counts in full: 7 s stays 7 s, but 60 s or -3 s becomes 5 s.
    const bool is_plausible = since_last_change >= 0s && since_last_change <= tentative_change_every_max;
    return is_plausible ? since_last_change : tentative_change_every;
}

// With full strength 120, neighbours at 60 of 120 and 6 s: 0.5 * 1 * 3 = 1.5.
float wear(float full_strength, const OpponentNeighbours& neighbours, Seconds time) {
    return fill_of(neighbours) * clamp01(2.0F * neighbours._strength / full_strength) *
           at_full_pace(full_strength, time, wear_by_neighbours_time_to_max_out);
}

// The same numbers give 2 from within and 0.5 * 0.5 * 3 = 0.75 from neighbours, so 2.75.
float growth(float full_strength, const OpponentNeighbours& neighbours, Seconds time) {
    return at_full_pace(full_strength, time, internal_growth_time_to_max_out) +
           fill_of(neighbours) * clamp01(neighbours._strength / full_strength) *
               at_full_pace(full_strength, time, growth_by_neighbours_time_to_max_out);
}

} // namespace tw
