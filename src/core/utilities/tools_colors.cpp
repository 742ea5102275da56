/*
 * Changes colours by way of hue, saturation and value: to_hsv splits a colour, one or more parts
 * are altered, and from_hsv joins them again. The harmonies differ only in how far they turn the
 * hue. Hexadecimal text and log tags are built from the resulting channels.
 */
#include "core/utilities/tools_colors.h"

#include "engine/log.h"
#include "engine/math.h"
#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace tw::ToolsColors {

namespace {

// A twelfth of the circle, or 30 degrees; the triadic offset is a third, or 120 degrees.
constexpr float analogous_offset = 0.083333F;
constexpr float triadic_offset = 0.333333F;

/// `first` and `second` are the channels that follow the dominant one on the colour circle.
Hsv hsv_around(float dominant, float sector, float first, float second) {
    const float spread = dominant - std::min(first, second);
    // Black and greys have no hue, and would divide by zero below.
    if (dominant == 0.0F || spread == 0.0F) {
        return {0.0F, 0.0F, dominant};
    }
    // Red 1, green 0 and blue 0.5 give (0 - 0.5) / 1 / 6 = -0.083, which wraps to 0.917.
    const float hue = (sector + (first - second) / spread) / 6.0F;
    return {hue < 0.0F ? hue + 1.0F : hue, spread / dominant, dominant};
}

// The sum has to be wrapped: 0.9 + 0.5 = 1.4 would be sector 8, which from_hsv paints black. Greys
// come back unchanged, as their saturation is 0.
Color turn_hue(Color color, float offset) {
    return set_h(color, clamp_in_one(to_hsv(color)._h + offset));
}

// Cuts off the fraction, so 0.999 gives 254. The mask keeps it to two digits: a channel of 2 gives
// 510, hence FE.
unsigned low_byte(float channel) {
    return static_cast<unsigned>(round_to_int(std::trunc(channel * 255.0F))) & 0xFFU;
}

} // namespace

Hsv to_hsv(Color color) {
    if (color.b > color.g && color.b > color.r) {
        return hsv_around(color.b, 4.0F, color.r, color.g);
    }
    // Ties are settled by order: cyan counts as green, and yellow and magenta as red. The hue
    // comes out the same either way.
    if (color.g > color.r) {
        return hsv_around(color.g, 2.0F, color.b, color.r);
    }
    return hsv_around(color.r, 0.0F, color.g, color.b);
}

Color from_hsv(float h, float s, float v) {
    if (s == 0.0F) {
        return {v, v, v};
    }
    if (v == 0.0F) {
        return colors::black;
    }
    // A hue of 1/12 at full saturation and value lies halfway through sector 0: rising is 0.5,
    // giving the orange 1, 0.5, 0.
    const float sector = std::floor(6.0F * h);
    const float within = 6.0F * h - sector;
    const float lowest = v * (1.0F - s);
    const float falling = v * (1.0F - s * within);
    const float rising = v * (1.0F - s * (1.0F - within));
    switch (round_to_int(sector)) {
    case 0:
    // Sectors 6 and -1 let a hue slightly outside the circle wrap: 1 gives the same red as 0.
    case 6:
        return {v, rising, lowest};
    case 1:
        return {falling, v, lowest};
    case 2:
        return {lowest, v, rising};
    case 3:
        return {lowest, falling, v};
    case 4:
        return {rising, lowest, v};
    case 5:
    case -1:
        return {v, lowest, falling};
    default:
        return colors::black;
    }
}

// Separate statements fix the order of the draws, which function arguments would leave open.
Color generate(Random& random, float h_min, float h_max, float s_min, float s_max, float v_min, float v_max) {
    const float h = random.range(h_min, h_max);
    const float s = random.range(s_min, s_max);
    const float v = random.range(v_min, v_max);
    return from_hsv(h, s, v);
}

Color multiply_saturation(Color color, float factor) {
    return multiply_factor(color, 1.0F, factor, 1.0F);
}

Color multiply_value(Color color, float factor) {
    return multiply_factor(color, 1.0F, 1.0F, factor);
}

// The hue is not wrapped, so a product of 7/6 or more ends up black.
Color multiply_factor(Color color, float factor_h, float factor_s, float factor_v) {
    const Hsv hsv = to_hsv(color);
    return from_hsv(hsv._h * factor_h, hsv._s * factor_s, hsv._v * factor_v);
}

Color multiply_factor(Color color, float factor_h, float factor_s, float factor_v, float factor_a) {
    return multiply_factor(color, factor_h, factor_s, factor_v).with_alpha(color.a * factor_a);
}

Color set_h(Color color, float h) {
    const Hsv hsv = to_hsv(color);
    return from_hsv(h, hsv._s, hsv._v);
}

Color set_s(Color color, float s) {
    const Hsv hsv = to_hsv(color);
    return from_hsv(hsv._h, s, hsv._v);
}

Color set_v(Color color, float v) {
    const Hsv hsv = to_hsv(color);
    return from_hsv(hsv._h, hsv._s, v);
}

// The weights add up to 1, so white stays white.
Color to_gray(Color in_color) {
    const float gray = 0.299F * in_color.r + 0.587F * in_color.g + 0.114F * in_color.b;
    return {gray, gray, gray};
}

// -0.25 becomes 0.75. A tiny negative value can round up to exactly 1, which the second step turns
// into 0.
float clamp_in_one(float value) {
    if (value < 0.0F) {
        value -= std::floor(value);
    }
    return value >= 1.0F ? value - std::trunc(value) : value;
}

Color complementary(Color color) {
    return turn_hue(color, 0.5F);
}

// The turn backwards comes first, here and in triadic.
std::array<Color, 2> analogous(Color in_color) {
    return {turn_hue(in_color, -analogous_offset), turn_hue(in_color, analogous_offset)};
}

std::array<Color, 2> triadic(Color in_color) {
    return {turn_hue(in_color, -triadic_offset), turn_hue(in_color, triadic_offset)};
}

std::array<Color, 3> tetradic(Color in_color) {
    return {turn_hue(in_color, 0.25F), turn_hue(in_color, 0.5F), turn_hue(in_color, 0.75F)};
}

std::string color_to_hex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", low_byte(color.r), low_byte(color.g), low_byte(color.b));
}

std::string log_color_text(std::string_view in_text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color_to_hex(color), in_text);
}

} // namespace tw::ToolsColors

namespace tw::ToolsLog {

Color green_or_red(bool is_green) {
    return is_green ? Color{0.0F, 1.0F, 0.0F} : colors::red;
}

std::string color_indicate(bool is_green, std::string_view text) {
    return ToolsColors::log_color_text(text, green_or_red(is_green));
}

// True means bad here, the reverse of color_indicate, and the text gets no colour tag.
void print(bool is_error, std::string_view text) {
    log::write(is_error ? log::Level::error : log::Level::info, text);
}

} // namespace tw::ToolsLog
