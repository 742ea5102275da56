/*
 * Builds the blank, regular, sevens and special dice from one recipe, in which only the number of
 * pips per side differs. Each side is modelled looking towards -z, as a flat middle with its share
 * of the rounded edges, and is then turned into place by the builder's placement. Its pips are
 * laid out in small units by layout_of, scaled, and set as thin discs just in front of the face.
 * Slot, colour and placement stay set in the builder from one part to the next, so each part sets
 * what it needs.
 */
#include "presentation/appearance/meshes/dice_meshes.h"

#include "presentation/appearance/meshes/mesh_builder.h"

#include <glm/common.hpp>

#include <array>
#include <cmath>

namespace tw {
namespace {

constexpr float half_size = 0.44F;
/// Each side carries its half of the four edges around it.
constexpr int segments_of_half_edge = 2;
constexpr int segments_of_pip = 12;
constexpr float pip_height = 0.002F;
// The hollow's radius is the pip's less this rim, so pips must stay larger than it. The smallest
// have 0.29 * 0.195, about 0.057, which calls for a pip scale above roughly 0.22.
constexpr float pip_rim = 0.012F;
/// Keeps light pips apart from a light die.
constexpr Color pip_rim_shade{0.3F, 0.3F, 0.35F, 1.0F};

struct Side {
    /// Turns a side that looks towards -z into its place.
    Vec3 _euler;
    int _regular_pips;
    int _special_pips;
};

// The place in this table is also the side's material slot, counted from die_slots::sides_first,
// so reordering the rows moves materials to other sides.
constexpr std::array<Side, 6> sides{{
    {{0.0F, 180.0F, 0.0F}, 1, 12},
    {{270.0F, 0.0F, 0.0F}, 2, 7},
    {{0.0F, 90.0F, 90.0F}, 3, 8},
    {{0.0F, 270.0F, 90.0F}, 4, 11},
    {{90.0F, 0.0F, 0.0F}, 5, 9},
    {{0.0F, 0.0F, 0.0F}, 6, 10},
}};

struct PipLayout {
    float _radius = 0.0F;
    std::vector<Vec2> _centers;
};

/// Columns side by side, each of so many pips.
std::vector<Vec2> columns_of(const std::vector<int>& heights, Vec2 pitch) {
    const auto offset = [](std::size_t index, std::size_t count) {
        // Centres the row on 0: two entries lie at -0.5 and 0.5, three at -1, 0 and 1. Heights {2,
        // 1, 2} with a pitch of {1, 2} thus give four corners at 1 and a pip in the middle.
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2.0F;
    };
    std::vector<Vec2> centers;
    for (std::size_t column = 0; column < heights.size(); ++column) {
        const auto height = static_cast<std::size_t>(heights[column]);
        for (std::size_t row = 0; row < height; ++row) {
            centers.push_back(Vec2{offset(column, heights.size()), offset(row, height)} * pitch);
        }
    }
    return centers;
}

/// In units of the distance from a side's middle to a corner pip's row.
PipLayout layout_of(int pips) {
    constexpr float large = 0.42F;
    constexpr float medium = 0.38F;
    constexpr float small = 0.29F;
    // Four rows lie at 0.36 and 1.08 on either side of the middle, a little beyond the corner pips
    // of other layouts.
    constexpr Vec2 rows_of_four{1.0F, 0.72F};
    switch (pips) {
    case 1:
        return {0.6F, {{0, 0}}};
    case 2:
        return {large, {{-0.85F, -0.85F}, {0.85F, 0.85F}}};
    case 3:
        return {large, {{-1, -1}, {0, 0}, {1, 1}}};
    case 4:
        return {large, columns_of({2, 2}, Vec2{1.8F})};
    case 5:
        return {large, columns_of({2, 1, 2}, {1.0F, 2.0F})};
    case 6:
        return {medium, columns_of({3, 3}, {1.7F, 1.05F})};
    case 7:
        return {medium, columns_of({2, 3, 2}, {0.97F, 1.12F})};
    case 8:
        // Written out, since columns_of would put the middle column's two pips at half a pitch
        // instead of level with the outer rows.
        return {medium, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
    case 9:
        return {medium, columns_of({3, 3, 3}, Vec2{1.0F})};
    case 10:
        return {small, columns_of({4, 2, 4}, rows_of_four)};
    case 11:
        return {small, columns_of({4, 3, 4}, rows_of_four)};
    case 12:
        return {small, columns_of({4, 4, 4}, rows_of_four)};
    // Zero pips, as on the blank die, end here and give no centres.
    default:
        return {};
    }
}

/// Where a side's grid lines lie on the sharp cube that is then rounded, from one edge to the other.
std::vector<float> grid_lines(float edge_radius) {
    std::vector<float> lines;
    for (int step = 0; step <= segments_of_half_edge; ++step) {
        // The tangent makes the lines evenly spaced in angle once rounded: 0, 22.5 and 45 degrees,
        // where the neighbouring side takes over. With an edge radius of 0.1 the positive lines
        // are 0.34, about 0.381 and 0.44.
        const float angle = pi / 4.0F * static_cast<float>(step) / segments_of_half_edge;
        const float line = half_size - edge_radius + edge_radius * std::tan(angle);
        // Adding at both ends keeps the lines ascending and symmetric, six in all, which the
        // indices in add_side count on.
        lines.insert(lines.begin(), -line);
        lines.push_back(line);
    }
    return lines;
}

// Pulls a point of the sharp cube onto the rounded one: the nearest point of an inner cube,
// smaller by the radius, is the centre, and the vertex lies one radius from it along the normal.
// The radius must be above 0, or there is no direction to normalize, and at most half_size, or the
// clamp's limits cross.
MeshVertex rounded_vertex(Vec2 on_side, float edge_radius) {
    const Vec3 sharp{on_side, -half_size};
    const Vec3 core = glm::clamp(sharp, edge_radius - half_size, half_size - edge_radius);
    const Vec3 normal = glm::normalize(sharp - core);
    const Vec3 position = core + normal * edge_radius;
    // The texture coordinates use the side's own x and y before it is turned, so -0.44 to 0.44
    // maps to 0 to 1 on every side.
    return {position, normal, Vec2{position} / (2.0F * half_size) + 0.5F};
}

/// The part of a side's grid between the lines of these columns and rows, both ends included.
void add_patch(MeshBuilder& builder, float edge_radius, IVec2 first, IVec2 last) {
    // Neighbouring patches compute their shared line from the same values, so they meet without a
    // gap although each has its own vertices.
    const std::vector<float> lines = grid_lines(edge_radius);
    std::vector<MeshBuilder::Row> rows;
    for (int y = first.y; y <= last.y; ++y) {
        MeshBuilder::Row& row = rows.emplace_back();
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 on_side{lines[static_cast<std::size_t>(x)], lines[static_cast<std::size_t>(y)]};
            row.push_back(rounded_vertex(on_side, edge_radius));
        }
    }
    builder.add_surface(rows);
}

void add_side(MeshBuilder& builder, std::size_t slot, float edge_radius) {
    // The lines are numbered 0 to 5, with the flat middle between 2 and 3. The border is two
    // strips over the full width, rows 0 to 2 and 3 to 5, and two short ones between them, so that
    // no corner is covered twice.
    constexpr int low = segments_of_half_edge;
    constexpr int high = low + 1;
    constexpr int end = high + segments_of_half_edge;
    builder.set_slot(slot);
    add_patch(builder, edge_radius, {low, low}, {high, high});
    builder.set_slot(die_slots::corners);
    add_patch(builder, edge_radius, {0, 0}, {end, low});
    add_patch(builder, edge_radius, {0, high}, {end, end});
    add_patch(builder, edge_radius, {0, low}, {low, high});
    add_patch(builder, edge_radius, {high, low}, {end, high});
}

/// Flat discs that are shaded as hollows.
void add_pips(MeshBuilder& builder, Quat side, int pips, const DiceShape& shape) {
    constexpr float unit = 0.195F;
    constexpr Vec2 flat{0.0F, -1.0F};
    // The normal leans inwards at the hollow's edge, as the wall of a bowl would, and straightens
    // towards the middle.
    constexpr Vec2 hollow{-0.9F, -1.0F};
    const PipLayout layout = layout_of(pips);
    const float radius = layout._radius * unit * shape._pip_scale;
    builder.set_slot(die_slots::dots);
    for (const Vec2 center : layout._centers) {
        // Disc heights count from the face: the hollow lies 0.004 in front of it and the rim
        // 0.002, clear of the face's own depth.
        builder.set_placement(side * Vec3{center * unit, -half_size}, side);
        // The hollow comes first, so that depth spares the rim's pixels beneath it.
        builder.set_color(colors::white);
        builder.add_lathe({{0.0F, -2.0F * pip_height, flat}, {radius - pip_rim, -2.0F * pip_height, hollow}},
                          segments_of_pip);
        builder.set_color(pip_rim_shade);
        builder.add_lathe({{0.0F, -pip_height, flat}, {radius, -pip_height, flat}}, segments_of_pip);
    }
}

std::shared_ptr<const Mesh> make_die(const DiceShape& shape, int (*pips_of)(const Side&)) {
    MeshBuilder builder;
    for (std::size_t index = 0; index < sides.size(); ++index) {
        const Quat side = from_euler(sides[index]._euler);
        // Placement and colour are set anew for each side, because add_pips leaves the builder at
        // the last pip and in the rim's shade.
        builder.set_placement(Vec3{0.0F}, side);
        builder.set_color(colors::white);
        add_side(builder, die_slots::sides_first + index, shape._edge_radius);
        add_pips(builder, side, pips_of(sides[index]), shape);
    }
    return builder.build();
}

} // namespace

AppearanceDiceMeshes make_dice_meshes(const DiceShape& shape) {
    // These lambdas must capture nothing, as make_die takes a plain function pointer.
    return {._dice_blank = make_die(shape, [](const Side&) { return 0; }),
            ._dice_regular = make_die(shape, [](const Side& side) { return side._regular_pips; }),
            ._dice_sevens = make_die(shape, [](const Side&) { return 7; }),
            ._dice_special = make_die(shape, [](const Side& side) { return side._special_pips; })};
}

} // namespace tw
