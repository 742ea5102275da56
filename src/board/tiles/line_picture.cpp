/*
 * Picks one of three drawings and a turn for a line piece from the sides its state reports, trying
 * edges first, then straight runs, then corners.
 */
#include "board/tiles/line_picture.h"

#include "board/model/tile_state.h"

namespace tw {

LinePicture line_picture_of(const TileState& line) {
    const bool up = line.tile_value_line_is_up();
    const bool right = line.tile_value_line_is_right();
    const bool down = line.tile_value_line_is_down();
    const bool left = line.tile_value_line_is_left();

    if (line.tile_value_line_is_edge()) {
        if (up) {
            return {LineShape::edge_down, 180.0F};
        }
        if (right) {
            return {LineShape::edge_down, 90.0F};
        }
        return {LineShape::edge_down, left ? 270.0F : 0.0F};
    }
    if (right && left) {
        return {LineShape::horizontal, 0.0F};
    }
    if (up && down) {
        return {LineShape::horizontal, 90.0F};
    }
    if (up && (right || left)) {
        // A quarter turn anticlockwise carries right to up and down to right, so 90 degrees make
        // right-down into up-right, and 180 make it up-left.
        return {LineShape::corner_right_down, right ? 90.0F : 180.0F};
    }
    return {LineShape::corner_right_down, down && left ? 270.0F : 0.0F};
}

} // namespace tw
