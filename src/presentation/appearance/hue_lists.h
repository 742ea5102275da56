#pragma once

#include "engine/color.h"

#include <vector>

namespace tw {

class RandomSequence;

// Hues lie in [0, 1) and are rounded to four decimals.

/// A random hue and its successors at the golden angle.
[[nodiscard]] std::vector<float> generate_random_hue_list_distinguishable_to_humans(RandomSequence& random, int amount);
/// Bright colours of those hues.
[[nodiscard]] std::vector<Color> generate_random_colors_from_hue_list(RandomSequence& random, int amount);
/// Adds hues to a sorted list, each at least `separation` from its neighbours on the hue circle, for as long as there
/// is room.
void random_primary_normalized_hue_with_separation(RandomSequence& random, std::vector<float>& hue_list,
                                                   float separation, int amount);

[[nodiscard]] float random_range_float(RandomSequence& random, float range_min, float range_max);

} // namespace tw
