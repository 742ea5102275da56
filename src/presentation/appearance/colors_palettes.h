#pragma once

#include "engine/color.h"

#include <cstdint>
#include <vector>

namespace tw {

class RandomSequence;

struct ColorPalette {
    std::vector<Color> _colors;
    /// The colours up to this index are the core ones, which are used up before any of the others.
    int _core_colors_last_index = 0;
};

/// Turns a level's seed into distinct base colours for its tiles, so that a level looks the same whenever it is
/// played. When a palette runs out, further colours are made that keep their distance from those before.
class ColorsPalettes {
public:
    /// Needs at least one palette.
    explicit ColorsPalettes(std::vector<ColorPalette> color_palettes);

    [[nodiscard]] std::vector<Color> generate_colors(std::int32_t seed, int desired_colors_amount) const;

    /// Each new colour is the first candidate beyond the threshold from all others, or else the farthest one.
    static void generate_more_colors(RandomSequence& random, std::vector<Color>& colors_list,
                                     int colors_amount_to_generate, int max_generation_attempts_per_color,
                                     float color_distance_min_threshold);
    /// How different two colours look: 0 when equal, 3 for black against white.
    [[nodiscard]] static float colour_distance(Color first, Color second);

private:
    std::vector<ColorPalette> _color_palettes;
};

} // namespace tw
