#include "board/gestures/slide_momentum.h"

#include "board/building/board_geometry.h"
#include "board/model/board_logical_state.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace tw {

namespace {

/// In cells.
constexpr float cursor_movement_epsilon = 0.001F;
constexpr float sliding_velocity_threshold = 0.03F * tile_pitch;
constexpr float momentum_per_velocity = 10.0F;
/// A new push takes the place of the momentum when it has at least this share of it.
constexpr float multi_slide_threshold = 0.05F;
constexpr float momentum_fade_per_second = 1.0F;

int side_of(float offset) {
    if (std::abs(offset) <= cursor_movement_epsilon) {
        return 0;
    }
    return offset < 0.0F ? -1 : 1;
}

} // namespace

CellsUnderTile from_board_offset_in_world_units_to_tile_position_exact(const BoardLogicalState& board,
                                                                       Vec3 local_position) {
    const IVec2 nearest = from_board_offset_in_world_units_to_tile_position_rounded(local_position);
    const Vec3 offset = (local_position - position_in_board_to_local_position(nearest)) / tile_pitch;
    const IVec2 next = nearest + IVec2{side_of(offset.x), side_of(-offset.y)};
    return {._nearest = nearest,
            ._next = next,
            ._nearest_is_inside = board.is_inside_board(nearest),
            ._next_is_inside = board.is_inside_board(next)};
}

std::optional<IVec2> SlideMomentum::settle_cell(const CellsUnderTile& cells, Vec3 velocity) {
    if (!cells._nearest_is_inside || !cells._next_is_inside) {
        if (cells._nearest_is_inside) {
            return cells._nearest;
        }
        return cells._next_is_inside ? std::optional{cells._next} : std::nullopt;
    }
    const int axis = cells._next.x != cells._nearest.x ? 0 : 1;
    float& momentum = _tile_velocity_momentum[axis];
    const float before = std::abs(momentum);
    const float push = momentum_per_velocity * velocity[axis];
    if (std::abs(push) <= sliding_velocity_threshold) {
        // A finger that has come to rest has spent the swing: the tile stays on the cell that it was held over, however
        // fast it was pushed before.
        momentum = 0.0F;
        return cells._nearest;
    }
    if (std::abs(push) > before * multi_slide_threshold) {
        momentum = push;
    } else {
        momentum = tw::mix(momentum, push, clamp01(frame_seconds.count() * momentum_fade_per_second));
    }
    const float toward_next = position_in_board_to_local_position(cells._next - cells._nearest)[axis];
    return before > sliding_velocity_threshold && momentum * toward_next > 0.0F ? cells._next : cells._nearest;
}

} // namespace tw
