#pragma once

#include <cstdint>

namespace tw {

/// What kind of thing stands in a cell.
enum class TileType : std::int32_t {
    tile_operator,
    /// Also every die.
    tile_number,
    /// Movable, with nothing on its face.
    tile_blank,
    tile_vacant,
    tile_border,
    /// A hole: a cell that is no part of the board.
    tile_invisible,
    tile_letter,
    tile_line,
    /// Only in level data: the board turns it into a vacant cell with a spawn mark.
    tile_spawn,
    /// Only made by the drawer.
    tile_booster,
    tile_impossible,
};

} // namespace tw
