/*
 * Builds four toy meshes out of lathed rods and balls, slabs and faceted stars, each in a
 * MeshBuilder of its own. The builder's placement and colour hold for whatever is added next: the
 * rod, ball and star helpers set their colour but not their placement, so a caller places first
 * and then adds. Parts overlap on purpose, so that one hides the open or softened end of another.
 */
#include "presentation/appearance/meshes/booster_meshes.h"

#include "presentation/appearance/meshes/mesh_builder.h"
#include "presentation/appearance/meshes/tile_meshes.h"

namespace tw {
namespace {

constexpr int segments = 20;
constexpr Color cherry = Color::from_rgb(0xF2545B);
constexpr Color gold = Color::from_rgb(0xFFC845);
constexpr Color cream = Color::from_rgb(0xFFF4E0);
constexpr Color wood = Color::from_rgb(0xD9A066);
constexpr Color iron = Color::from_rgb(0x5E639C);

// These turn a lathe's axis, which is z.
const Quat along_x = from_euler({0.0F, 90.0F, 0.0F});
// Takes the lathe's positive z to positive y, so larger rod positions lie higher.
const Quat along_y = from_euler({270.0F, 0.0F, 0.0F});
const Quat unturned = from_euler(Vec3{0.0F});

/// A cylinder with softened ends.
void add_rod(MeshBuilder& builder, Color color, float radius, float from, float to) {
    // At most 0.3 of the length is softened at either end, so the two ends cannot meet. A rod of
    // radius 0.2 from 0.22 to 0.36 gets 0.14 * 0.3 = 0.042. `to` must be greater than `from`.
    const float soft = std::min(radius, to - from) * 0.3F;
    builder.set_color(color);
    // A lathe point is a radius, a place on the axis and a normal in those same two directions.
    // The radius of 0 at both ends closes the rod.
    builder.add_lathe({{0.0F, from, {0.0F, -1.0F}},
                       {radius - soft, from, {0.2F, -1.0F}},
                       {radius, from + soft, {1.0F, -0.1F}},
                       {radius, to - soft, {1.0F, 0.1F}},
                       {radius - soft, to, {0.2F, 1.0F}},
                       {0.0F, to, {0.0F, 1.0F}}},
                      segments);
}

void add_ball(MeshBuilder& builder, Color color, float radius) {
    std::vector<LathePoint> profile;
    for (int step = 0; step <= segments / 2; ++step) {
        // The angle is in turns and runs from -0.25 to 0.25, which is half a circle from pole to
        // pole with the radius never on the far side of the axis.
        const Vec2 normal = direction_at(static_cast<float>(step) / segments - 0.25F);
        profile.push_back({normal.x * radius, normal.y * radius, normal});
    }
    builder.set_color(color);
    builder.add_lathe(profile, segments);
}

/// Faceted on both sides, with a point upwards.
void add_star(MeshBuilder& builder, Color color, float radius) {
    constexpr int corners = 10;
    const auto corner = [radius](int index) {
        // Even corners are the five points, odd ones the notches between them. Corner 10 falls on
        // corner 0 and closes the star.
        const float reach = index % 2 == 0 ? radius : radius * 0.52F;
        return Vec3{direction_at(0.25F + static_cast<float>(index) / corners) * reach, 0.0F};
    };
    builder.set_color(color);
    for (const float side : {-1.0F, 1.0F}) {
        const Vec3 peak{0.0F, 0.0F, side * radius * 0.3F};
        for (int index = 0; index < corners; ++index) {
            // The cross product leans towards +z for both peaks, so the side's sign turns it
            // outwards.
            const Vec3 normal = side * glm::cross(corner(index) - peak, corner(index + 1) - peak);
            // The peak stands twice in the first row, which makes the patch a triangle; all its
            // corners share one normal, so the facet looks flat.
            builder.add_surface(
                {{{peak, normal}, {peak, normal}}, {{corner(index), normal}, {corner(index + 1), normal}}});
        }
    }
}

/// Points along the x axis of `heading`.
void add_rocket(MeshBuilder& builder, Quat heading) {
    builder.set_placement(Vec3{0.0F}, heading * along_x);
    add_rod(builder, cream, 0.15F, 0.03F, 0.31F);
    builder.set_color(cherry);
    // The nose begins at 0.27, inside the body that ends at 0.31, and is wider, so it covers the
    // body's softened end.
    builder.add_lathe({{0.0F, 0.27F, {0.0F, -1.0F}},
                       {0.165F, 0.27F, {1.0F, 0.0F}},
                       {0.135F, 0.37F, {1.0F, 0.45F}},
                       {0.075F, 0.46F, {1.0F, 0.85F}},
                       {0.0F, 0.53F, {1.0F, 1.3F}}},
                      segments);
    for (const float side : {-1.0F, 1.0F}) {
        // Position and turn are separate, so the heading has to be applied to both.
        builder.set_placement(heading * Vec3{0.115F, side * 0.17F, 0.0F},
                              heading * from_euler({0.0F, 0.0F, side * 32.0F}));
        add_slab(builder,
                 {._half_size = {0.055F, 0.13F}, ._corner_radius = 0.05F, ._bevel = 0.03F, ._half_depth = 0.04F});
    }
    // The ball reaches 0.175 from the axis and so stands 0.025 out of the body, on the -z side.
    // Both headings in use turn about z, which keeps it there.
    builder.set_placement(heading * Vec3{0.17F, 0.0F, -0.115F}, unturned);
    add_ball(builder, iron, 0.06F);
}

} // namespace

std::shared_ptr<const Mesh> make_hammer_mesh() {
    MeshBuilder builder;
    builder.set_placement(Vec3{0.0F}, along_y);
    add_rod(builder, wood, 0.06F, -0.45F, 0.44F);
    add_rod(builder, iron, 0.08F, -0.5F, -0.2F);
    builder.set_placement({0.0F, 0.22F, 0.0F}, along_x);
    add_rod(builder, cherry, 0.17F, -0.26F, 0.26F);
    // The bands are wider than the head and reach 0.36 against its 0.26, so they cap its ends.
    add_rod(builder, gold, 0.2F, -0.36F, -0.22F);
    add_rod(builder, gold, 0.2F, 0.22F, 0.36F);
    return builder.build();
}

std::shared_ptr<const Mesh> make_bomb_mesh() {
    MeshBuilder builder;
    builder.set_placement({0.0F, -0.1F, 0.0F}, along_y);
    add_ball(builder, iron, 0.35F);
    // The ball still has a radius of about 0.21 at 0.28 along the axis, so the collar's lower end
    // is hidden inside it.
    add_rod(builder, gold, 0.12F, 0.28F, 0.42F);
    add_rod(builder, cream, 0.03F, 0.4F, 0.54F);
    builder.set_placement({0.0F, 0.5F, -0.04F}, unturned);
    add_star(builder, cherry, 0.13F);
    return builder.build();
}

std::shared_ptr<const Mesh> make_rockets_mesh() {
    MeshBuilder builder;
    add_rocket(builder, unturned);
    add_rocket(builder, from_euler({0.0F, 0.0F, 180.0F}));
    builder.set_placement(Vec3{0.0F}, along_x);
    // Both bodies start 0.03 from the middle; this joint of length 0.1 bridges the gap.
    add_rod(builder, gold, 0.12F, -0.05F, 0.05F);
    return builder.build();
}

std::shared_ptr<const Mesh> make_star_mesh() {
    MeshBuilder builder;
    add_star(builder, gold, 0.5F);
    return builder.build();
}

} // namespace tw
