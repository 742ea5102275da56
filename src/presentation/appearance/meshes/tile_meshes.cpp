/*
 * Builds the tile, rail and post meshes from one kind of rounded plate. A plate is a stack of
 * outlines from its back to its face, closed by a cap at each end, and the mesh builder joins them
 * into one surface. All outlines of a plate take their segment count from its corner radius, so
 * they have equal lengths, as the builder needs.
 */
#include "presentation/appearance/meshes/tile_meshes.h"

#include "presentation/appearance/meshes/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {
namespace {

// In a cell of side 1 this leaves a gap of 1 - 0.944 = 0.056 between neighbouring tiles.
constexpr float tile_half_size = 0.472F;
constexpr float tile_cushion = 0.1F;
/// From the middle of a border cell's half piece to the post that may follow it.
constexpr float rail_reach = 0.75F;
// In the order in which direction_at turns, so that each entry is the corner that its quarter turn
// sweeps.
constexpr std::array<Vec2, 4> quadrants{{{1.0F, 1.0F}, {-1.0F, 1.0F}, {-1.0F, -1.0F}, {1.0F, -1.0F}}};

/// The slab's outline at one depth.
struct Ring {
    float _z = 0.0F;
    float _inset = 0.0F;
    /// Its outward and its z part.
    Vec2 _normal{1.0F, 0.0F};
    bool _is_above_lip = false;
};

/// The error of a chord grows with the radius and falls with the square of the segments.
int segments_of_corner(float radius) {
    // A radius of 0.1 gives 14 * 0.316 = 4.43, so 5 segments; a small radius still gets 3.
    return std::max(3, static_cast<int>(std::ceil(14.0F * std::sqrt(radius))));
}

Vec2 uv_at(Vec2 point, const Slab& slab) {
    // The middle of the raised face maps to (0.5, 0.5): with a lip of 0.07 it lies at y = 0.035,
    // and 0.035 + 0.5 - 0.035 = 0.5.
    return point + Vec2{0.5F, 0.5F - slab._lip / 2.0F};
}

MeshBuilder::Row outline(const Slab& slab, const Ring& ring) {
    const int segments = segments_of_corner(slab._corner_radius);
    MeshBuilder::Row row;
    for (std::size_t quadrant = 0; quadrant < quadrants.size(); ++quadrant) {
        Vec2 center = quadrants[quadrant] * (slab._half_size - slab._corner_radius);
        center.y += ring._is_above_lip && quadrants[quadrant].y < 0.0F ? slab._lip : 0.0F;
        for (int step = 0; step <= segments; ++step) {
            const float quarters =
                static_cast<float>(quadrant) + static_cast<float>(step) / static_cast<float>(segments);
            const Vec2 outward = direction_at(quarters / 4.0F);
            // An inset equal to the corner radius shrinks the arc to its centre; a larger one
            // would turn it inside out.
            const Vec2 point = center + outward * (slab._corner_radius - ring._inset);
            row.push_back({{point, ring._z}, {outward * ring._normal.x, ring._normal.y}, uv_at(point, slab)});
        }
    }
    row.push_back(row.front());
    return row;
}

/// The row that closes an outline of that length at its middle.
MeshBuilder::Row cap(const Slab& slab, float side, std::size_t length) {
    return {length, MeshVertex{{0.0F, 0.0F, side * slab._half_depth}, {0.0F, 0.0F, side}, uv_at(Vec2{0.0F}, slab)}};
}

std::shared_ptr<const Mesh> make_slab(const Slab& slab) {
    MeshBuilder builder;
    add_slab(builder, slab);
    return builder.build();
}

} // namespace

void add_slab(MeshBuilder& builder, const Slab& slab) {
    const float face = -slab._half_depth;
    const float bevel = slab._bevel;
    // How far the middle of a quarter circle stays from its corner.
    const float sag = bevel * 0.3F;
    // From back to face. Between the third and the fourth ring the lower corners rise by the whole
    // lip over half as much depth, which makes the slope. The last normal leans outward by the
    // cushion while the cap's points straight ahead, so the flat face is shaded as a curve.
    const std::array<Ring, 6> rings{{
        {slab._half_depth, sag, {0.0F, 1.0F}},
        {slab._half_depth - sag, 0.0F, {1.0F, 0.0F}},
        {face + bevel + slab._lip / 2.0F, 0.0F, {1.0F, 0.0F}},
        {face + bevel, 0.0F, {1.0F, -0.1F}, true},
        {face + sag, sag, {1.0F, -1.0F}, true},
        {face, bevel, {slab._cushion, -1.0F}, true},
    }};
    std::vector<MeshBuilder::Row> rows;
    rows.reserve(rings.size());
    for (const Ring& ring : rings) {
        rows.push_back(outline(slab, ring));
    }
    const std::size_t length = rows.front().size();
    rows.insert(rows.begin(), cap(slab, 1.0F, length));
    rows.push_back(cap(slab, -1.0F, length));
    builder.add_surface(rows);
}

Slab rail_around(Vec2 half_size, const RailShape& rail) {
    const float radius = rail._width / 2.0F;
    // A width of 0.2 around {0, 0.75} gives a half size of {0.1, 0.85} and a radius of 0.1, a
    // strip with round ends. Around a zero rectangle the four corner centres meet, which leaves a
    // disc.
    return {half_size + radius, radius, std::min(rail._bevel, radius)};
}

AppearanceTileMeshes make_tile_meshes(const TileShape& shape) {
    return {._tile_full = make_slab({._half_size = Vec2{tile_half_size},
                                     ._corner_radius = shape._corner_radius,
                                     ._bevel = shape._bevel,
                                     ._lip = flat_tile_lip,
                                     ._cushion = tile_cushion}),
            ._tile_half = make_slab(rail_around({0.0F, rail_reach}, shape._rail)),
            ._tile_quarter = make_slab(rail_around(Vec2{0.0F}, shape._rail)),
            ._rail = shape._rail};
}

} // namespace tw
