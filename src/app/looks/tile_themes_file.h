#pragma once

#include "presentation/appearance/tiles_appearance.h"

namespace tw {

class Assets;
struct GameDefinition;

/// Reads looks/tile_themes.json and the palettes for one game, whose switches say which choices are offered. Throws
/// ContentError, also for a list that is too short to hold its default.
[[nodiscard]] TilesAppearanceDefinition load_tile_themes(Assets& assets, const GameDefinition& game);

} // namespace tw
