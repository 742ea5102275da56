/*
 * Models the shapes of the cube's world in code. Solids with rounded corners are stacks of rings
 * that add_rings joins into one surface, while the star, the diamond and the flat pointers are put
 * together from single triangles by add_facet. Each make_ function fills a MeshBuilder of its own,
 * and the TiltMeshes constructor runs each maker once for each shape it needs.
 */
#include "app/tilt/tilt_meshes.h"

#include "presentation/appearance/meshes/mesh_builder.h"

namespace tw {

namespace {

/// One level of a solid whose cross-section is a square with rounded corners.
struct Ring {
    float _half_width;
    float _corner_radius;
    float _y;
    /// Its outward and its upward part.
    Vec2 _normal;
    float _brightness = 1.0F;
};

// Every ring yields the same 17 points, four for each corner and the first one again, so that
// neighbouring rows match point for point. A ring of half width 0 shrinks to one spot and closes
// the solid there.
void add_rings(MeshBuilder& builder, const std::vector<Ring>& rings) {
    constexpr int corner_steps = 3;
    std::vector<MeshBuilder::Row> rows;
    for (const Ring& ring : rings) {
        MeshBuilder::Row& row = rows.emplace_back();
        for (int corner = 0; corner < 4; ++corner) {
            const auto quarter = static_cast<float>(corner);
            // The middle of the quarter tells the corner's signs. A half width of 0.495 with a
            // radius of 0.09 puts the arc's centre at 0.405 on both axes.
            const Vec2 pivot =
                glm::sign(direction_at((quarter + 0.5F) / 4.0F)) * (ring._half_width - ring._corner_radius);
            for (int step = 0; step <= corner_steps; ++step) {
                const Vec2 out = direction_at((quarter + static_cast<float>(step) / corner_steps) / 4.0F);
                const Vec2 at = pivot + out * ring._corner_radius;
                row.push_back({._position = {at.x, ring._y, at.y},
                               ._normal = {out.x * ring._normal.x, ring._normal.y, out.y * ring._normal.x},
                               ._color = (colors::white * ring._brightness).with_alpha(1.0F)});
            }
        }
        // Repeats the first point, which closes the gap between the last corner and the first.
        row.push_back(row.front());
    }
    builder.add_surface(rows);
}

/// A flat triangle that faces away from `behind`.
void add_facet(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 behind = Vec3{0.0F}) {
    Vec3 normal = glm::cross(b - a, c - a);
    // The order of the corners does not matter for the normal, as it is flipped whenever it points
    // towards `behind`. That point must lie off the triangle's plane, or the product is zero and
    // decides nothing.
    if (glm::dot(normal, a - behind) < 0.0F) {
        normal = -normal;
    }
    // The second row has the same point twice, which folds a four-sided patch into a triangle.
    builder.add_surface({{{a, normal}, {b, normal}}, {{c, normal}, {c, normal}}});
}

std::shared_ptr<const Mesh> make_platform() {
    MeshBuilder builder;
    // A flat top, a bevel and a short skirt. At 0.495 to each side, neighbouring cells keep a gap
    // of 0.01.
    add_rings(builder, {{0.0F, 0.0F, 0.0F, {0.0F, 1.0F}},
                        {0.45F, 0.05F, 0.0F, {0.0F, 1.0F}},
                        {0.495F, 0.09F, -0.045F, {1.0F, 0.2F}},
                        {0.495F, 0.09F, -0.17F, {1.0F, 0.0F}}});
    builder.set_slot(1);
    // The rock starts at -0.15, above the skirt's end at -0.17 and a little further in, so no gap
    // shows between them. Its first ring is darker, like a shadow under the edge.
    add_rings(builder, {{0.475F, 0.08F, -0.15F, {1.0F, 0.0F}, 0.72F},
                        {0.475F, 0.08F, -0.27F, {1.0F, 0.0F}},
                        {0.475F, 0.08F, -0.48F, {1.0F, 0.0F}},
                        {0.4F, 0.08F, -0.6F, {1.0F, -0.6F}, 0.85F}});
    return builder.build();
}

std::shared_ptr<const Mesh> make_rounded_box(float radius) {
    constexpr int bevel_steps = 3;
    const float flat = 0.5F - radius;
    std::vector<Ring> rings{{0.0F, 0.0F, 0.5F, {0.0F, 1.0F}}};
    // Each half sweeps a quarter turn, the upper from straight up to sideways and the lower on to
    // straight down. With a radius of 0.12 the upper rings go from half width 0.38 at y = 0.5 to
    // 0.5 at y = 0.38. The wall arises between the two sideways rings.
    for (const int half : {0, 1}) {
        for (int step = 0; step <= bevel_steps; ++step) {
            const Vec2 normal =
                direction_at(static_cast<float>(bevel_steps * (1 - half) - step) / (4.0F * bevel_steps));
            rings.push_back(
                {flat + radius * normal.x, radius * normal.x, (half == 0 ? flat : -flat) + radius * normal.y, normal});
        }
    }
    MeshBuilder builder;
    add_rings(builder, rings);
    return builder.build();
}

std::shared_ptr<const Mesh> make_star() {
    constexpr int corners = 10;
    const auto corner = [](int index) {
        // A quarter turn puts the first point straight up, and tips at 0.42 alternate with notches
        // at 0.22. Index 10 is a full turn on and even like 0, so it closes the outline.
        return Vec3{direction_at(0.25F + static_cast<float>(index) / corners) * (index % 2 == 0 ? 0.42F : 0.22F), 0.0F};
    };
    MeshBuilder builder;
    for (int index = 0; index < corners; ++index) {
        for (const float bulge : {-0.17F, 0.17F}) {
            add_facet(builder, corner(index), corner(index + 1), {0.0F, 0.0F, bulge});
        }
    }
    return builder.build();
}

std::shared_ptr<const Mesh> make_diamond() {
    constexpr float sides = 6.0F;
    const auto around = [](float index, float radius, float y) {
        const Vec2 at = direction_at(index / sides) * radius;
        return Vec3{at.x, y, at.y};
    };
    const auto girdle = [&around](float index) { return around(index, 0.36F, 0.1F); };
    // The table is turned by half a side against the girdle, so each of its corners sits above the
    // middle of a girdle edge and the crown divides into triangles.
    const auto table = [&around](float index) { return around(index + 0.5F, 0.21F, 0.28F); };
    MeshBuilder builder;
    for (float side = 0.0F; side < sides; ++side) {
        add_facet(builder, girdle(side), girdle(side + 1.0F), {0.0F, -0.38F, 0.0F});
        add_facet(builder, girdle(side), girdle(side + 1.0F), table(side));
        add_facet(builder, table(side), table(side + 1.0F), girdle(side + 1.0F));
        add_facet(builder, table(side), table(side + 1.0F), {0.0F, table(side).y, 0.0F});
    }
    return builder.build();
}

/// Pointers lie in the xy plane and face -z.
constexpr Vec3 behind_pointer{0.0F, 0.0F, 1.0F};

std::shared_ptr<const Mesh> make_arrow() {
    MeshBuilder builder;
    add_facet(builder, {0.2F, -0.32F, 0.0F}, {0.2F, 0.32F, 0.0F}, {0.62F, 0.0F, 0.0F}, behind_pointer);
    add_facet(builder, {-0.3F, -0.13F, 0.0F}, {-0.3F, 0.13F, 0.0F}, {0.2F, 0.13F, 0.0F}, behind_pointer);
    add_facet(builder, {-0.3F, -0.13F, 0.0F}, {0.2F, 0.13F, 0.0F}, {0.2F, -0.13F, 0.0F}, behind_pointer);
    return builder.build();
}

std::shared_ptr<const Mesh> make_pennant() {
    MeshBuilder builder;
    add_facet(builder, {0.0F, 0.0F, 0.0F}, {0.0F, -0.44F, 0.0F}, {0.58F, -0.22F, 0.0F}, behind_pointer);
    return builder.build();
}

std::shared_ptr<const Mesh> make_compass() {
    MeshBuilder builder;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        builder.set_slot(slot);
        // A negative yaw turns +x towards +z, which gives the order of the slots. The facets below
        // are given for slot 0, and the placement turns them.
        builder.set_placement(Vec3{0.0F}, from_euler({0.0F, -90.0F * static_cast<float>(slot), 0.0F}));
        add_facet(builder, {0.16F, 0.0F, -0.16F}, {0.16F, 0.0F, 0.16F}, {0.42F, 0.0F, 0.0F}, {0.0F, -1.0F, 0.0F});
        add_facet(builder, {0.16F, 0.0F, -0.16F}, {0.16F, 0.0F, 0.16F}, Vec3{0.0F}, {0.0F, -1.0F, 0.0F});
    }
    return builder.build();
}

} // namespace

// The ball is the same rounded box with a radius of 0.5, which leaves no flat part.
TiltMeshes::TiltMeshes()
    : _platform(make_platform()),
      _block(make_rounded_box(0.12F)),
      _ball(make_rounded_box(0.5F)),
      _star(make_star()),
      _diamond(make_diamond()),
      _arrow(make_arrow()),
      _pennant(make_pennant()),
      _compass(make_compass()) {}

} // namespace tw
