#pragma once

#include "engine/math.h"

namespace tw {

class BoardLogicalState;

/// The pitch of the cells, in world units.
inline constexpr float tile_pitch = 1.8F;
inline constexpr Vec2 tile_size_in_plain{tile_pitch, tile_pitch};
inline constexpr float tile_half_pitch = tile_pitch * 0.5F;

/// The middle of a cell under the board holder: columns grow to the right, rows downward.
[[nodiscard]] inline Vec3 position_in_board_to_local_position(IVec2 position) {
    return {static_cast<float>(position.x) * tile_pitch, static_cast<float>(-position.y) * tile_pitch, 0.0F};
}

/// The cell whose middle is nearest to a point under the board holder. It may lie outside the grid.
[[nodiscard]] inline IVec2 from_board_offset_in_world_units_to_tile_position_rounded(Vec3 local_position) {
    return {round_to_int(local_position.x / tile_pitch), round_to_int(-local_position.y / tile_pitch)};
}

/// The room that is kept free on each side of the board.
inline constexpr float board_margin = tile_half_pitch * 0.5F;

/// What can be seen of a board, under the board holder. A frame of border cells shows only its inner half.
struct BoardExtent {
    Vec2 _size{0.0F};
    Vec2 _top_left{0.0F};
};

[[nodiscard]] BoardExtent calculate_accurate_board_size_in_world_units(const BoardLogicalState& board);

/// The lines in which the outside list is laid out under the board.
struct OutsideListLines {
    static constexpr float margin = 0.1F * tile_pitch;

    /// At least 1.
    int _tiles_in_max_line = 1;
    Vec2 _size{0.0F};
};

[[nodiscard]] OutsideListLines calculate_outside_list_sizes(int entries, float space_in_world_units);

} // namespace tw
