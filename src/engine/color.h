#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

/// Red, green, blue and alpha, 0 to 1 as the screen shows them. Clamped only when drawn.
struct Color {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color from_rgb(std::uint32_t rgb, float alpha = 1.0F) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0F; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    [[nodiscard]] static std::optional<Color> parse(std::string_view text);

    [[nodiscard]] constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color clear{0.0F, 0.0F, 0.0F, 0.0F};
inline constexpr Color black{0.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color white{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color red{1.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color yellow{1.0F, 0.92F, 0.016F, 1.0F};
inline constexpr Color cyan{0.0F, 1.0F, 1.0F, 1.0F};
} // namespace colors

/// The contrast between two opaque colours, from 1 to 21, as legibility rules measure it.
[[nodiscard]] float contrast_ratio(Color first, Color second);
/// The colour, mixed with white as far as it takes to stand out from a dark background by `least`. The background
/// must be dark enough for white itself to do so.
[[nodiscard]] Color light_enough_on(Color color, Color background, float least);

} // namespace tw
