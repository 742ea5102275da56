#pragma once

#include <string>
#include <string_view>

namespace tw {

/// The names of the fonts. What a font lacks is taken from the icons, DejaVu Sans and WenQuanYi Micro Hei, in turn.
namespace fonts {
inline constexpr std::string_view quicksand = "quicksand";
inline constexpr std::string_view quicksand_bold = "quicksand_bold";
inline constexpr std::string_view comfortaa = "comfortaa";
inline constexpr std::string_view comfortaa_bold = "comfortaa_bold";
inline constexpr std::string_view icons = "icons";
} // namespace fonts

[[nodiscard]] bool has_font(std::string_view name);

/// The character that shows the Material icon of that name ("settings", "arrow_back"), in a text of any font. An
/// icon is a square as large as the font size, centred on its line. An unknown name is logged as an error.
[[nodiscard]] std::string icon(std::string_view name);
[[nodiscard]] bool has_icon(std::string_view name);

} // namespace tw
