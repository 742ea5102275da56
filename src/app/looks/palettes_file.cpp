/*
 * Reads the colour palettes and turns each one's core colours so that the one closest to the
 * accent comes first, with the extra colours appended behind.
 */
#include "app/looks/palettes_file.h"

#include "core/utilities/tools_colors.h"
#include "engine/data.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Hue is a circle of length 1, so the shorter way round counts: 0.95 and 0.05 differ by 0.9 but
// are 0.1 apart.
float hue_distance(Color first, Color second) {
    const float difference = std::abs(ToolsColors::to_hsv(first)._h - ToolsColors::to_hsv(second)._h);
    return std::min(difference, 1.0F - difference);
}

ColorPalette read_palette(const Data& data, Color accent) {
    std::vector<Color> palette_colors = data["core"].as_list<Color>();
    const auto nearest =
        std::ranges::min_element(palette_colors, {}, [accent](Color color) { return hue_distance(color, accent); });
    // Keeps the cyclic order: with the third of A, B, C, D nearest, the result is C, D, A, B.
    std::ranges::rotate(palette_colors, nearest);
    // Taken before the extras are added, so it marks where the core ends: four core colours give
    // 3.
    const int last_core = static_cast<int>(palette_colors.size()) - 1;

    const std::vector<Color> extra = data["extra"].as_list<Color>();
    palette_colors.insert(palette_colors.end(), extra.begin(), extra.end());
    return {std::move(palette_colors), last_core};
}

} // namespace

std::vector<ColorPalette> load_palettes(const ContentFolders& content, Color accent) {
    const Data list = Data::load(content.require("looks/palettes.json"))["palettes"];
    std::vector<ColorPalette> palettes;
    for (const Data& item : list.items()) {
        palettes.push_back(read_palette(item, accent));
    }
    if (palettes.empty()) {
        list.fail("at least one palette");
    }
    return palettes;
}

} // namespace tw
