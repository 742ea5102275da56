#pragma once

#include "board/building/tile_row.h"
#include "engine/math.h"

namespace tw {

/// How the tiles outside the board share out among lines when their usual lines would not fit the room under the
/// board. The gaps narrow first, across the lines and between them, down to the least one, and the tiles take more
/// lines or fewer; only where no share fits do the tiles stand smaller, as large as the room allows. Sizes are in tile
/// pitches, and the gaps in those of a tile at its size in the lines.
struct OutsideListPacking {
    int _lines = 0;
    /// Along a line, from the left edge of its first gap. The gap at each end keeps a line clear of the room's sides.
    TileRow _across;
    /// From the top edge of the gap above the first line.
    TileRow _down;

    [[nodiscard]] static OutsideListPacking fit(int entries, Vec2 room, float usual_gap, float least_gap);

    /// The share of its own size at which each tile stands.
    [[nodiscard]] float scale() const { return _across._scale; }
    /// The lines share the tiles evenly, the first ones taking one more where they do not share out.
    [[nodiscard]] int tiles_in_line(int entries, int line) const;
};

} // namespace tw
