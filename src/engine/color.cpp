/*
 * Parses hexadecimal colours, measures the contrast between two, and lightens one in small steps
 * until it stands out enough from a background.
 */
#include "engine/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tw {
namespace {

/// A small step, so that the colour ends barely past the contrast asked for.
constexpr float lightening_step = 0.02F;

float luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. Eight digits at most
    // always fit 32 bits.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return from_rgb(digits);
    }
    // "#FF000080" gives the colour 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return from_rgb(digits >> 8U, static_cast<float>(digits & 0xFFU) / 255.0F);
}

float contrast_ratio(Color first, Color second) {
    // The braces make minmax return values; with two plain arguments it would return references to
    // temporaries.
    const auto [darker, lighter] = std::minmax({luminance(first), luminance(second)});
    // White on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05F) / (darker + 0.05F);
}

Color light_enough_on(Color color, Color background, float least) {
    const Color start = color;
    for (float share = lightening_step; contrast_ratio(color, background) < least && share <= 1.0F;
         share += lightening_step) {
        // Mixed from the start colour each time, so the steps do not compound. White would also
        // raise the alpha, hence the next line.
        color = start + (colors::white - start) * share;
        color.a = start.a;
    }
    return color;
}

} // namespace tw
