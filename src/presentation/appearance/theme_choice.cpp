/*
 * Looks up the option index that a theme choice starts with, where one entry depends on a game
 * feature.
 */
#include "presentation/appearance/theme_choice.h"

#include "core/features/features.h"
#include "presentation/appearance/theme_defaults.h"

namespace tw {

std::uint32_t default_index_of(ThemeChoice choice, const Features& features) {
    // Filled by position, so the entries must keep the order of ThemeChoice; swapped ones would
    // still compile.
    const std::array<std::uint32_t, theme_choices_amount> indexes{
        theme_defaults::tile_shape,
        theme_defaults::tile_color,
        theme_defaults::dice_shape,
        theme_defaults::dice_dots_color,
        theme_defaults::text_color,
        theme_defaults::font,
        theme_defaults::group_style,
        theme_defaults::surface,
        theme_defaults::immovable_texture(features.is_support(Feature::feature_pellamy)),
    };
    return indexes.at(to_index(choice));
}

} // namespace tw
