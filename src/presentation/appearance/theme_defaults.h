#pragma once

#include <cstdint>

/// The options that a fresh save starts with, as indexes into the option lists.
namespace tw::theme_defaults {

inline constexpr std::uint32_t tile_shape = 1;
inline constexpr std::uint32_t tile_color = 7;
inline constexpr std::uint32_t dice_shape = 0;
inline constexpr std::uint32_t dice_dots_color = 20;
inline constexpr std::uint32_t text_color = 0;
inline constexpr std::uint32_t font = 1;
inline constexpr std::uint32_t group_style = 0;
inline constexpr std::uint32_t surface = 0;

[[nodiscard]] constexpr std::uint32_t immovable_texture(bool is_crossword) {
    return is_crossword ? 4 : 0;
}

} // namespace tw::theme_defaults
