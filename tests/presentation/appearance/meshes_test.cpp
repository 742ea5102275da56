/*
 * Looks at generated meshes the way a camera would, instead of comparing vertex lists. shows_at()
 * projects the triangles of one submesh along z and asks whether a front face covers a point;
 * pips_shown() builds on it to count the dots of a turned die. The dice, tile and frame tests then
 * check what is visible at chosen points. Others read the buffers directly where sharing or the
 * order of triangles matters.
 */
#include "board/tiles/die_orientation.h"
#include "board/written_board.h"
#include "engine/render/mesh.h"
#include "presentation/appearance/meshes/dice_meshes.h"
#include "presentation/appearance/meshes/frame_mesh.h"
#include "presentation/appearance/meshes/mesh_builder.h"
#include "presentation/appearance/meshes/tile_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

constexpr RailShape rail{0.36F, 0.08F};

/// Whether a front face of the slot, once turned, is seen at that point from straight ahead.
bool shows_at(const Mesh& mesh, std::size_t slot, Quat rotation, Vec2 point) {
    const Mesh::Indices& indices = mesh.submeshes().at(slot);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        bool is_inside = true;
        for (std::size_t corner = 0; corner < 3 && is_inside; ++corner) {
            const Vec2 from{rotation * mesh.vertices()[indices[first + corner]]._position};
            const Vec2 edge = Vec2{rotation * mesh.vertices()[indices[first + (corner + 1) % 3]]._position} - from;
            // The cross product is negative when the point lies to the right of the edge, so a
            // triangle counts if its corners run clockwise as seen. For (0,0), (0,1), (1,0) and
            // the point (0.25, 0.25) the products are -0.25, -0.5 and -0.25: inside. The same
            // triangle seen from behind gives positive values and is passed over. A point exactly
            // on an edge gives zero and counts as outside, so the tests choose points off the
            // likely edges.
            is_inside = edge.x * (point.y - from.y) - edge.y * (point.x - from.x) < 0.0F;
        }
        if (is_inside) {
            return true;
        }
    }
    return false;
}

/// Counts the hollows, by their middles, on the side towards the camera.
int pips_shown(const Mesh& mesh, Vec3 euler) {
    constexpr float across_a_pip = 0.02F;
    const Quat rotation = from_euler(euler);
    std::vector<Vec2> middles;
    for (const std::uint32_t index : mesh.submeshes().at(die_slots::dots)) {
        const MeshVertex& vertex = mesh.vertices()[index];
        const Vec2 place{rotation * vertex._position};
        // White tells the hollow from its rim, and a turned normal along -z means that the middle
        // belongs to the face towards the camera.
        const bool is_middle = vertex._color == colors::white && (rotation * vertex._normal).z < -0.999F;
        const auto is_same = [place](Vec2 known) { return glm::distance(known, place) < across_a_pip; };
        // The index list names a middle once for each triangle that uses it, so places closer than
        // a pip's width are merged.
        if (is_middle && std::ranges::none_of(middles, is_same)) {
            middles.push_back(place);
        }
    }
    return static_cast<int>(std::ranges::count_if(middles, [&](Vec2 middle) {
        // The middle is itself a corner of its triangles and would fail the strict edge test,
        // hence the small shift to one side.
        return shows_at(mesh, die_slots::dots, rotation, middle + Vec2{0.011F, 0.003F});
    }));
}

TEST(DiceMeshes, EveryValueShowsItsOwnFaceInEveryOrientation) {
    const AppearanceDiceMeshes meshes = make_dice_meshes({._edge_radius = 0.13F});
    for (const bool is_dice_war : {false, true}) {
        for (int value = 0; value <= (is_dice_war ? 11 : 6); ++value) {
            const DiceMeshType type = tile_value_to_die_mesh_index(value, is_dice_war);
            // An empty list would let the loop below pass without checking anything.
            ASSERT_FALSE(die_orientations(type, value).empty());
            for (const Vec3 euler : die_orientations(type, value)) {
                // Values count from zero: value 0 shows one pip, and value 11 of the larger die
                // shows twelve.
                EXPECT_EQ(pips_shown(*meshes.get_current_dice_mesh_by_type(type), euler), value + 1)
                    << euler.x << ", " << euler.y << ", " << euler.z;
            }
        }
    }
    EXPECT_EQ(meshes._dice_blank->submeshes().size(), die_slots::amount_without_dots);
}

TEST(DiceMeshes, SidesKeepTheirColourAndEachHollowLiesBeforeItsRim) {
    const auto die = make_dice_meshes({._edge_radius = 0.13F})._dice_regular;
    for (std::size_t slot = die_slots::sides_first; slot <= die_slots::corners; ++slot) {
        for (const std::uint32_t index : die->submeshes().at(slot)) {
            ASSERT_EQ(die->vertices()[index]._color, colors::white) << "slot " << slot;
        }
    }
    // Depth then spares the rim's pixels beneath the hollow: each pip's rim follows its hollow.
    const Mesh::Indices& dots = die->submeshes().at(die_slots::dots);
    std::vector<Vec3> hollows;
    int rims = 0;
    for (std::size_t first = 0; first < dots.size(); first += 3) {
        // The first corner stands for its whole triangle. Since hollows are collected during the
        // same walk, a rim listed ahead of its own hollow finds no neighbour within 0.08 and
        // fails.
        const MeshVertex& corner = die->vertices()[dots[first]];
        const auto is_over = [&](Vec3 hollow) { return glm::distance(hollow, corner._position) < 0.08F; };
        if (corner._color == colors::white) {
            hollows.push_back(corner._position);
        } else {
            ++rims;
            EXPECT_TRUE(std::ranges::any_of(hollows, is_over)) << "a rim at triangle " << first / 3;
        }
    }
    EXPECT_GT(rims, 0);
}

TEST(MeshBuilder, ALatheSharesItsAxisAndSeamAndDropsWhatHasNoArea) {
    MeshBuilder builder;
    builder.add_lathe({{0.0F, 0.0F, {0.0F, -1.0F}}, {1.0F, 0.0F}, {1.0F, 0.5F}}, 12);
    const auto mesh = builder.build();
    // The point on the axis is one vertex, and each of the two rings has 12 rather than 13 because
    // the last segment joins the first.
    EXPECT_EQ(mesh->vertices().size(), 1U + 12U + 12U);
    // Next to the axis a segment is a single triangle, as the other half of its quad would have no
    // area; between the rings it is two. That makes 12 + 24 = 36 triangles, or 108 indices.
    EXPECT_EQ(mesh->submeshes().at(0).size(), 3U * (12U + 2U * 12U));
}

TEST(TileMeshes, ATileStaysInItsCellAndShowsBothItsSides) {
    const auto tile = make_tile_meshes({0.17F, 0.055F, rail})._tile_full;
    EXPECT_LT(tile->bounds().size().x, 1.0F);
    EXPECT_LT(tile->bounds().size().y, 1.0F);
    EXPECT_FLOAT_EQ(tile->bounds()._min.z, -flat_tile_half_depth);
    // The half turn about y brings the back to the front, so both sides need faces of their own.
    for (const float turn : {0.0F, 180.0F}) {
        EXPECT_TRUE(shows_at(*tile, 0, from_euler({0.0F, turn, 0.0F}), {0.13F, 0.21F}));
    }
}

TEST(FrameFilling, CoversTheOpenHolesAndNoCellOfThePlayingArea) {
    const BoardLogicalState board = written_board("_ _ . . . .; _ . . . _ .; . . . . . .; . . _ . . .");
    const auto mesh = make_frame_filling_mesh(board, rail);
    ASSERT_NE(mesh, nullptr);
    for (const IVec2 cell : board.all_positions()) {
        if (!TileState::tile_value_is_border(board.board_get_tile(cell))) {
            // The expected cell numbers include the border around the written board, so (5, 2) is
            // the fifth cell of the second row. Playing cells enclose that hole on four sides,
            // while the other holes reach the edge of the board; it has to stay uncovered.
            const bool is_open_hole = !board.is_inside_board(cell) && cell != IVec2{5, 2};
            // Rows count downwards but the mesh's y grows upwards, hence the sign.
            const Vec2 point = Vec2{cell.x, -cell.y} + Vec2{0.31F, -0.27F};
            EXPECT_EQ(shows_at(*mesh, 0, from_euler(Vec3{0.0F}), point), is_open_hole) << cell.x << ", " << cell.y;
        }
    }
    EXPECT_EQ(make_frame_filling_mesh(written_board(". ."), rail), nullptr);
}

TEST(FrameOutline, HugsTheWordsAndLeavesTheFarHolesOpen) {
    const BoardLogicalState board = written_board("a b c _ _; d _ e _ _; f g h _ _");
    const auto mesh = make_frame_outline_mesh(board, rail);
    const auto covers = [&](Vec2 cell) { return shows_at(*mesh, 0, from_euler(Vec3{0.0F}), {cell.x, -cell.y}); };
    EXPECT_TRUE(covers({1.1F, 1.2F})) << "the floor";
    // The points at x 3.8 and 4.2 lie in the same empty cell, right of "e": the rail reaches into
    // it from the word but does not fill it.
    EXPECT_TRUE(covers({3.8F, 2.13F})) << "a rail";
    EXPECT_TRUE(covers({2.01F, 2.02F})) << "the hole between four words";
    EXPECT_FALSE(covers({4.2F, 2.1F}));
}

} // namespace
} // namespace tw
