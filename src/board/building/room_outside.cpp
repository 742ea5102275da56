#include "board/building/room_outside.h"

#include "board/board_objects_control.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace tw {

RoomOutside::RoomOutside(const BoardObjectsControl& board, std::span<const Handle<TileControl>> tiles)
    : _board(board), _tiles(tiles) {}

/// The faces stand nearer the camera than the middles, so the window's edges are taken where they are: as far in
/// front of the middles as the thickest of the tiles reaches.
Rect RoomOutside::window_at_faces(float middle_z, float strip_share) const {
    const Camera& camera = *_board.components()._main_camera;
    const Vec2 screen{_board.scene().screen()._size};
    // A window of no size has no room, and its points cannot be taken back into the world.
    if (screen.x < 1.0F || screen.y < 1.0F) {
        return {};
    }
    float half_thickness = 0.0F;
    for (const Handle<TileControl>& tile : _tiles) {
        half_thickness = std::max(half_thickness, tile->get_real_half_size_z());
    }
    const float depth = camera.world_to_screen(shown_in_world(_board, {0.0F, 0.0F, middle_z - half_thickness})).z;
    const auto under_board = [&](Vec2 point) {
        return Vec2{_board.world_position_to_board_local(camera.screen_to_world({point, depth}))};
    };
    const Vec2 low = under_board({0.0F, 0.0F});
    const Vec2 high = under_board({screen.x * (1.0F - strip_share), screen.y});
    return {low, high - low};
}

float RoomOutside::least_gap() const {
    float reach = 0.0F;
    for (const Handle<TileControl>& tile : _tiles) {
        const Vec3 collider = tile->tile_size()._collider_outside;
        reach = std::max({reach, (collider.x - 1.0F) * 0.5F, (collider.y - 1.0F) * 0.5F});
    }
    return reach;
}

/// A hidden board stands behind the camera, where nothing shows in the window.
Vec3 RoomOutside::shown_in_world(const BoardObjectsControl& board, Vec3 place) {
    return {Vec2{board.offset_in_board_to_world_position(place)}, place.z};
}

void part_touch_areas(std::span<const Handle<TileControl>> tiles, Vec2 gaps) {
    for (const Handle<TileControl>& tile : tiles) {
        tile->touch_reach_outside_limit(gaps * 0.5F);
    }
}

} // namespace tw
