#pragma once

#include "engine/color.h"

namespace tw {

class Data;

/// Reads "#RRGGBB", "#RRGGBBAA", or {"saturation": s, "value": v}, which takes the hue of the game's accent.
[[nodiscard]] Color read_color(const Data& data, Color accent);

} // namespace tw
