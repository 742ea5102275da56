#pragma once

#include "engine/math.h"

namespace tw {

class ScreenInfo;

/// How far above the finger a moved tile is held, so that the finger does not hide it. A tile that slides inside
/// the board is held closer than one that is dragged over it.
[[nodiscard]] Vec2 when_dragging_offset_from_tile_center_in_pixels(const ScreenInfo& screen, bool is_inside_board);

} // namespace tw
