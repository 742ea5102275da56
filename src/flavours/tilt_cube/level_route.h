#pragma once

#include "flavours/tilt_cube/level_layout.h"

namespace tw {

/// The fewest moves that catch all the loot and end on the target; nothing when there is no such way. A route may
/// fall off the level, after which it goes on from the start.
[[nodiscard]] std::optional<std::vector<TiltDirection>> find_route(const LevelLayout& layout);

} // namespace tw
