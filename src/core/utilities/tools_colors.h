#pragma once

#include "engine/color.h"

#include <array>
#include <string>
#include <string_view>

namespace tw {

class Random;

/// Factors for a colour's hue, saturation, value and alpha.
struct ColorHSV {
    float _h = 1.0F;
    float _s = 1.0F;
    float _v = 1.0F;
    float _a = 1.0F;
};

/// Derives colours from colours. Nothing is clamped, and results are opaque unless said otherwise.
namespace ToolsColors {

/// The hue is a fraction of the colour circle.
struct Hsv {
    float _h = 0.0F;
    float _s = 0.0F;
    float _v = 0.0F;
};

[[nodiscard]] Hsv to_hsv(Color color);
[[nodiscard]] Color from_hsv(float h, float s, float v);

/// Draws hue, saturation and value, in this order.
[[nodiscard]] Color generate(Random& random, float h_min, float h_max, float s_min, float s_max, float v_min,
                             float v_max);

[[nodiscard]] Color multiply_saturation(Color color, float factor);
[[nodiscard]] Color multiply_value(Color color, float factor);
[[nodiscard]] Color multiply_factor(Color color, float factor_h, float factor_s, float factor_v);
/// The result's alpha is the colour's times `factor_a`.
[[nodiscard]] Color multiply_factor(Color color, float factor_h, float factor_s, float factor_v, float factor_a);
[[nodiscard]] Color set_h(Color color, float h);
[[nodiscard]] Color set_s(Color color, float s);
[[nodiscard]] Color set_v(Color color, float v);
[[nodiscard]] Color to_gray(Color in_color);

/// Wraps into [0, 1).
[[nodiscard]] float clamp_in_one(float value);
[[nodiscard]] Color complementary(Color color);
[[nodiscard]] std::array<Color, 2> analogous(Color in_color);
[[nodiscard]] std::array<Color, 2> triadic(Color in_color);
[[nodiscard]] std::array<Color, 3> tetradic(Color in_color);

/// Fills the five state colours of a button's colour block. A template, since this library links no widgets.
template <class Block>
requires requires(Block block) {
    block._normal;
}
void button_color(Block& color_block, Color base_color) {
    color_block._normal = base_color;
    color_block._highlighted = multiply_saturation(base_color, 0.8F);
    color_block._pressed = multiply_saturation(base_color, 0.5F);
    color_block._selected = multiply_value(base_color, 0.6F);
    color_block._disabled = to_gray(base_color);
}

template <class Control>
requires requires(Control& control) {
    control.colors();
}
void button_color(Control& button, Color base_color) {
    auto color_block = button.colors();
    button_color(color_block, base_color);
    button.set_colors(color_block);
}

/// Six digits, without alpha.
[[nodiscard]] std::string color_to_hex(Color color);
/// Wraps the text in a colour tag.
[[nodiscard]] std::string log_color_text(std::string_view in_text, Color color);

} // namespace ToolsColors

/// Green and red log text.
namespace ToolsLog {

[[nodiscard]] Color green_or_red(bool is_green);
[[nodiscard]] std::string color_indicate(bool is_green, std::string_view text);
void print(bool is_error, std::string_view text);

} // namespace ToolsLog

} // namespace tw
