#pragma once

#include "presentation/appearance/colors_palettes.h"

namespace tw {

class ContentFolders;

/// Reads looks/palettes.json. The core colours of each palette are counted round from the one nearest in hue to the
/// accent, so that a board of few colours wears its game's own. Throws ContentError.
[[nodiscard]] std::vector<ColorPalette> load_palettes(const ContentFolders& content, Color accent);

} // namespace tw
