#pragma once

#include "presentation/appearance/appearance_properties.h"

#include <array>
#include <cstdint>

namespace tw {

class Features;

/// What the player can choose about the tiles: one settings row each, in the order in which they are loaded.
enum class ThemeChoice {
    tiles_shapes,
    borders_colors,
    dice_shape,
    dice_dots_color,
    text_color,
    font,
    group_style,
    surface,
    immovable_texture,
};

inline constexpr std::array theme_choices{
    ThemeChoice::tiles_shapes,    ThemeChoice::borders_colors, ThemeChoice::dice_shape,
    ThemeChoice::dice_dots_color, ThemeChoice::text_color,     ThemeChoice::font,
    ThemeChoice::group_style,     ThemeChoice::surface,        ThemeChoice::immovable_texture,
};
inline constexpr std::size_t theme_choices_amount = theme_choices.size();

[[nodiscard]] constexpr std::size_t to_index(ThemeChoice choice) {
    return static_cast<std::size_t>(choice);
}

/// The option that a fresh save starts with.
[[nodiscard]] std::uint32_t default_index_of(ThemeChoice choice, const Features& features);

/// The option list behind one dropdown.
struct AppearancePropertiesInput {
    std::vector<AppearanceOption> _appearance_properties_list;
    /// Whether the game's settings show the row. A choice that is not offered stays out of the theme.
    bool _is_offered = false;
};

/// Indexed by ThemeChoice.
using ThemeOptions = std::array<AppearancePropertiesInput, theme_choices_amount>;

} // namespace tw
