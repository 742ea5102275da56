#pragma once

#include "ui/theming/ui_customization_theme.h"

#include <vector>

namespace tw {

class Data;
struct Palette;

/// Reads ui/themes.json, whose colours may name those of the game's palette.
[[nodiscard]] std::vector<UICustomizationTheme> read_ui_themes(const Data& file, const Palette& palette);

} // namespace tw
