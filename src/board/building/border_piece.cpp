/*
 * Picks the mesh, shift and turn of a frame cell's piece from which of its neighbours belong to
 * the playing area. The four sides are tested first, and the diagonals matter only when no side
 * touches.
 */
#include "board/building/border_piece.h"

#include "board/building/board_geometry.h"
#include "board/model/board_logical_state.h"

namespace tw {

namespace {

/// Shifts the piece toward the last of these neighbours that is part of the playing area.
Vec2 offset_toward(const BoardLogicalState& board, IVec2 position, std::initializer_list<IVec2> neighbours) {
    Vec2 offset{0.0F};
    for (const IVec2 neighbour : neighbours) {
        if (board.is_inside_board(position + neighbour)) {
            // A quarter of the pitch centres a half-wide piece on the near half of its cell:
            // neighbour {1, 0} gives {0.45, 0}, and {0, 1} gives {0, -0.45}.
            offset = Vec2{position_in_board_to_local_position(neighbour)} * 0.25F;
        }
    }
    return offset;
}

} // namespace

BorderPiece border_piece_for(const BoardLogicalState& board, IVec2 position) {
    const auto is_inside = [&](MoveDirection direction) {
        return board.is_inside_board(position + cell_offset(direction));
    };
    const bool up = is_inside(MoveDirection::up);
    const bool down = is_inside(MoveDirection::down);
    const bool left = is_inside(MoveDirection::left);
    const bool right = is_inside(MoveDirection::right);

    if ((up && down) || (left && right)) {
        return {};
    }
    // With no neighbour even on a diagonal the offset stays zero, and TileFactory reads that as a
    // piece to hide.
    if (!up && !down && !left && !right) {
        return {._mesh_type = TileMeshType::Quarter,
                ._offset = offset_toward(board, position, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})};
    }
    return {._mesh_type = TileMeshType::Half,
            ._offset = offset_toward(board, position, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}),
            ._turn_degrees = up || down ? 90.0F : 0.0F};
}

} // namespace tw
