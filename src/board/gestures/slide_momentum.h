#pragma once

#include "engine/math.h"

#include <optional>

namespace tw {

class BoardLogicalState;

/// Where a sliding tile is: on the cell nearest to it, and on its way to the next.
struct CellsUnderTile {
    IVec2 _nearest{0};
    /// The nearest one again, for a tile that stands on its middle.
    IVec2 _next{0};
    bool _nearest_is_inside = false;
    bool _next_is_inside = false;
};

[[nodiscard]] CellsUnderTile from_board_offset_in_world_units_to_tile_position_exact(const BoardLogicalState& board,
                                                                                     Vec3 local_position);

/// The swing of a sliding tile, by which a flick carries it on to a cell that it is not yet half-way to.
class SlideMomentum {
public:
    /// Takes in the finger's step of this frame, and answers the cell on which the tile would now settle: one of the
    /// two under it that lies inside the board, or none when neither does. Only a tile between two cells of the board
    /// can be carried on, so the swing is judged, and kept up, only there.
    std::optional<IVec2> settle_cell(const CellsUnderTile& cells, Vec3 velocity);

private:
    Vec3 _tile_velocity_momentum{0.0F};
};

} // namespace tw
