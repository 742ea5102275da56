#pragma once

#include "engine/math.h"
#include "presentation/appearance/mesh_types.h"

namespace tw {

class BoardLogicalState;

/// The object that shows a cell of the frame. It covers only the part of the cell that faces the playing area.
struct BorderPiece {
    TileMeshType _mesh_type = TileMeshType::Full;
    /// From the middle of the cell, in world units.
    Vec2 _offset{0.0F};
    /// A half piece stands upright until it is turned.
    float _turn_degrees = 0.0F;
};

[[nodiscard]] BorderPiece border_piece_for(const BoardLogicalState& board, IVec2 position);

} // namespace tw
