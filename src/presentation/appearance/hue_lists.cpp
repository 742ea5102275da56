/*
 * Draws hues as fractions of a turn, either by stepping round the circle at a fixed angle or by
 * filling the free gaps of a sorted list, and makes colours from the stepped ones. All randomness
 * comes from the caller's sequence, so the number and order of draws decide what later users of
 * that sequence get.
 */
#include "presentation/appearance/hue_lists.h"

#include "core/utilities/tools_colors.h"
#include "engine/log.h"
#include "engine/random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw {
namespace {

constexpr double golden_angle = 137.507764050037;
constexpr double full_turn = 360.0;
constexpr double hue_precision = 10'000.0;

// Rounding comes before the remainder, so that 0.99996 becomes 10000 steps and then 0 instead of
// 1. Whole turns drop out too: 1.25 gives 0.25.
float rounded_hue(double turns) {
    return static_cast<float>(std::fmod(std::nearbyint(turns * hue_precision), hue_precision) / hue_precision);
}

/// Every free hue is equally likely.
std::optional<float> draw_free_hue(RandomSequence& random, const std::vector<float>& hue_list, double separation) {
    if (hue_list.empty()) {
        return rounded_hue(random.next_double());
    }
    // Each gap, the last one wrapping past 1, offers its length less a separation at both ends.
    // With hues 0.1 and 0.6 and a separation of 0.1, both gaps have room 0.3. A draw of 0.75 gives
    // offset 0.45, which passes the first gap, leaves 0.15 and lands on 0.6 + 0.1 + 0.15 = 0.85.
    std::vector<double> room_after;
    double room = 0.0;
    for (std::size_t index = 0; index < hue_list.size(); ++index) {
        const double next = index + 1 < hue_list.size() ? hue_list[index + 1] : hue_list.front() + 1.0;
        // A gap that is too narrow counts as 0, as a negative room would eat into that of the
        // others.
        room_after.push_back(std::max(0.0, next - hue_list[index] - 2.0 * separation));
        room += room_after.back();
    }
    double offset = random.next_double() * room;
    for (std::size_t index = 0; index < hue_list.size(); ++index) {
        if (offset < room_after[index]) {
            return rounded_hue(hue_list[index] + separation + offset);
        }
        offset -= room_after[index];
    }
    return std::nullopt;
}

} // namespace

std::vector<float> generate_random_hue_list_distinguishable_to_humans(RandomSequence& random, int amount) {
    const double first = random.next_double() * full_turn;
    std::vector<float> hue_list;
    // A negative amount would turn into a huge size here.
    hue_list.reserve(static_cast<std::size_t>(std::max(amount, 0)));
    for (int index = 0; index < amount; ++index) {
        // From a start of 0 the hues run 0, 0.382, 0.7639, 0.1459.
        hue_list.push_back(rounded_hue((first + index * golden_angle) / full_turn));
    }
    return hue_list;
}

std::vector<Color> generate_random_colors_from_hue_list(RandomSequence& random, int amount) {
    std::vector<Color> colors_list;
    for (const float hue : generate_random_hue_list_distinguishable_to_humans(random, amount)) {
        const float saturation = random_range_float(random, 0.5F, 1.0F);
        const float value = random_range_float(random, 0.85F, 1.0F);
        colors_list.push_back(ToolsColors::from_hsv(hue, saturation, value));
    }
    return colors_list;
}

void random_primary_normalized_hue_with_separation(RandomSequence& random, std::vector<float>& hue_list,
                                                   float separation, int amount) {
    for (int added = 0; added < amount; ++added) {
        const std::optional<float> hue = draw_free_hue(random, hue_list, separation);
        if (!hue) {
            log::warning("random_primary_normalized_hue_with_separation, Not found place for hue.");
            return;
        }
        // The list must stay sorted, because draw_free_hue takes neighbouring entries for the ends
        // of a gap.
        hue_list.insert(std::ranges::upper_bound(hue_list, *hue), *hue);
    }
}

float random_range_float(RandomSequence& random, float range_min, float range_max) {
    return static_cast<float>(range_min + (range_max - range_min) * random.next_double());
}

} // namespace tw
