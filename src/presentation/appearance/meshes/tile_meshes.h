#pragma once

#include "presentation/appearance/appearance_properties.h"

namespace tw {

class MeshBuilder;

// A flat tile fills a cell of side 1 and shows its face towards -z.

/// How far the face lies before the tile's middle, and the back behind it.
inline constexpr float flat_tile_half_depth = 0.16F;
/// A tile's lower edge is a slope of this height, so that it looks thick even from straight ahead. The middle of its
/// face lies half as much above the middle of its cell.
inline constexpr float flat_tile_lip = 0.07F;

/// A plate with rounded corners and a bevel around its face.
struct Slab {
    Vec2 _half_size{0.5F};
    float _corner_radius = 0.1F;
    /// At most the corner radius.
    float _bevel = 0.05F;
    float _half_depth = flat_tile_half_depth;
    float _lip = 0.0F;
    /// How much the face is shaded as if it bulged.
    float _cushion = 0.0F;
};

void add_slab(MeshBuilder& builder, const Slab& slab);
/// What a rail covers as its middle moves over a rectangle.
[[nodiscard]] Slab rail_around(Vec2 half_size, const RailShape& rail);

struct TileShape {
    float _corner_radius = 0.0F;
    float _bevel = 0.0F;
    RailShape _rail;
};

/// The half piece is a length of rail along y, and the quarter piece a round post. Both reach into their neighbours,
/// so that a frame shows no seams whichever way its pieces are put together.
[[nodiscard]] AppearanceTileMeshes make_tile_meshes(const TileShape& shape);

} // namespace tw
