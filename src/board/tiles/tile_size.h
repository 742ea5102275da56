#pragma once

#include "board/building/board_geometry.h"

namespace tw {

/// A size class of tile objects. The touch volumes are relative to the scale.
struct TileSize {
    Vec3 _scale{1.0F};
    Vec3 _collider_inside{1.0F};
    /// Wider than the tile, so that it is easy to pick up.
    Vec3 _collider_outside{1.0F};
};

inline constexpr TileSize tile_size_dice_drawer{._scale = {tile_pitch, tile_pitch, tile_pitch},
                                                ._collider_inside = {1.0F, 1.0F, 1.0F},
                                                ._collider_outside = {1.36F, 1.36F, 1.0F}};
inline constexpr TileSize tile_size_flat_drawer{._scale = {tile_pitch, tile_pitch, 2.0F},
                                                ._collider_inside = {1.0F, 1.0F, 0.32F},
                                                ._collider_outside = {1.36F, 1.36F, 0.32F}};
inline constexpr TileSize tile_size_flat_outside_list{._scale = {tile_pitch, tile_pitch, 2.0F},
                                                      ._collider_inside = {1.0F, 1.0F, 0.32F},
                                                      ._collider_outside = {1.1F, 1.1F, 0.32F}};

} // namespace tw
