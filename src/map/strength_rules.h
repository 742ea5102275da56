#pragma once

#include "engine/clock.h"

// How the strength of a location is shown, charged for, and changed by the passing of time.

namespace tw {

struct UnitData;

/// The strengths of a location's neighbours that belong to the opponent, added up.
struct OpponentNeighbours {
    float _strength = 0.0F;
    float _full_strength = 0.0F;
};

/// As a share of the full strength, and never negative.
[[nodiscard]] float calculate_strength_for_ui(int strength_current, int strength_considered_max, int addition);
/// The score, 0 or less, from which a battle starts: the stronger the location, the more it costs.
[[nodiscard]] float entry_fee(const UnitData& location);
/// The time that a live change makes up for. A long pause, or a clock that was set back, counts as a short while.
[[nodiscard]] Seconds time_to_make_up_for(Seconds since_last_change);
/// What a location of the player's loses to its hostile neighbours in that time.
[[nodiscard]] float wear(float full_strength, const OpponentNeighbours& neighbours, Seconds time);
/// What a location of the opponent's gains, by itself and from its allies, in that time.
[[nodiscard]] float growth(float full_strength, const OpponentNeighbours& neighbours, Seconds time);

} // namespace tw
