/*
 * Picks a palette by seed, takes as many of its colours as are wanted and fills up with random
 * bright ones. One RandomSequence runs through the palette choice, both shuffles and the extra
 * colours, so an added, dropped or moved draw can change what a known seed gives. Each extra
 * colour is measured against the list built so far and then joins it.
 */
#include "presentation/appearance/colors_palettes.h"

#include "core/utilities/tools_colors.h"
#include "core/utilities/tools_order.h"
#include "presentation/appearance/hue_lists.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tw {
namespace {

constexpr int attempts_per_color = 30;
// A difference in green alone must exceed 0.35 to pass, since sqrt(4 * 0.35 * 0.35) is 0.7.
constexpr float distinct_distance = 0.7F;

/// Appends the palette's colours from `first` up to, but without, `end`.
void append_shuffled(RandomSequence& random, const ColorPalette& palette, int first, int end,
                     std::vector<Color>& target) {
    if (first >= end) {
        return;
    }
    std::vector<Color> part(palette._colors.begin() + first, palette._colors.begin() + end);
    ToolsOrder::shuffle(random, part);
    target.insert(target.end(), part.begin(), part.end());
}

Color draw_candidate(RandomSequence& random) {
    // Separate statements fix the order of the draws, which function arguments would leave open.
    const float hue = random_range_float(random, 0.0F, 1.0F);
    const float saturation = random_range_float(random, 0.5F, 1.0F);
    const float value = random_range_float(random, 0.75F, 1.0F);
    return ToolsColors::from_hsv(hue, saturation, value);
}

float distance_to_nearest(Color candidate, const std::vector<Color>& colors_list) {
    // With an empty list this stays the result, so the first candidate passes any usual threshold.
    float nearest = std::numeric_limits<float>::max();
    for (const Color& color : colors_list) {
        nearest = std::min(nearest, ColorsPalettes::colour_distance(candidate, color));
    }
    return nearest;
}

} // namespace

ColorsPalettes::ColorsPalettes(std::vector<ColorPalette> color_palettes) : _color_palettes(std::move(color_palettes)) {
    if (_color_palettes.empty()) {
        throw std::invalid_argument("ColorsPalettes, there is no palette.");
    }
}

std::vector<Color> ColorsPalettes::generate_colors(std::int32_t seed, int desired_colors_amount) const {
    RandomSequence random{seed};
    const int selected_palette = random.next(0, static_cast<int>(_color_palettes.size()));
    const ColorPalette& palette = _color_palettes[static_cast<std::size_t>(selected_palette)];
    const int taken = std::min(desired_colors_amount, static_cast<int>(palette._colors.size()));
    // With 8 colours, a last core index of 2 and 5 wanted, entries 0 to 2 are shuffled first, then
    // 3 and 4; with 10 wanted, all 8 are taken and 2 are made. The seed reorders the taken entries
    // but does not choose them.
    const int core = std::min(taken, palette._core_colors_last_index + 1);

    std::vector<Color> colors_list;
    append_shuffled(random, palette, 0, core, colors_list);
    append_shuffled(random, palette, core, taken, colors_list);
    generate_more_colors(random, colors_list, desired_colors_amount - taken, attempts_per_color, distinct_distance);
    return colors_list;
}

void ColorsPalettes::generate_more_colors(RandomSequence& random, std::vector<Color>& colors_list,
                                          int colors_amount_to_generate, int max_generation_attempts_per_color,
                                          float color_distance_min_threshold) {
    for (int added = 0; added < colors_amount_to_generate; ++added) {
        // Black is what remains if there are no attempts or every candidate equals a listed
        // colour.
        Color best = colors::black;
        float best_distance = 0.0F;
        for (int attempt = 0; attempt < max_generation_attempts_per_color; ++attempt) {
            const Color candidate = draw_candidate(random);
            const float distance = distance_to_nearest(candidate, colors_list);
            if (distance > best_distance) {
                best = candidate;
                best_distance = distance;
            }
            if (distance > color_distance_min_threshold) {
                break;
            }
        }
        colors_list.push_back(best);
    }
}

float ColorsPalettes::colour_distance(Color first, Color second) {
    // The redder the pair, the more red counts and the less blue does. Black against white has a
    // mean of 0.5, which gives sqrt(2.5 + 4 + 2.5) = 3. Alpha plays no part.
    const float mean_red = (first.r + second.r) / 2.0F;
    const Color delta = first - second;
    return std::sqrt((2.0F + mean_red) * delta.r * delta.r + 4.0F * delta.g * delta.g +
                     (3.0F - mean_red) * delta.b * delta.b);
}

} // namespace tw
