/*
 * Scales the offset to the fingertip: at a diameter of 100 pixels a tile is held 45 pixels up
 * inside the board, and 80 otherwise.
 */
#include "board/gestures/finger_offset.h"

#include "core/input/screen_info.h"

namespace tw {

Vec2 when_dragging_offset_from_tile_center_in_pixels(const ScreenInfo& screen, bool is_inside_board) {
    constexpr float fingertips_inside = 0.45F;
    constexpr float fingertips_above = 0.8F;
    return {0.0F, (is_inside_board ? fingertips_inside : fingertips_above) * screen.fingertip_diameter_in_pixels()};
}

} // namespace tw
