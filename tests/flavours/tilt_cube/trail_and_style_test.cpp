/*
 * Checks three parts of the cube game: rounding a position to a cell's centre, cutting the trail
 * into ribbons, and drawing random materials for an item. The last two build their controllers on
 * the scene's root and read the result from the ribbons and the mesh.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon.h"
#include "flavours/tilt_cube/cube_controller.h"
#include "flavours/tilt_cube/path_control.h"
#include "flavours/tilt_cube/paths_controller.h"
#include "flavours/tilt_cube/style_control.h"
#include "support/scene_test.h"

#include <set>

namespace tw {

namespace {

using TrailAndStyle = SceneTest;

// Centres lie at a whole number plus a half. 1.0 and 2.0 are each midway between two cells; the
// even one wins, cell 0 for the first and cell 2 for the second.
TEST(CubeCells, HalvesRoundToTheEvenCell) {
    EXPECT_EQ(CubeController::round_position({1.0F, 2.0F, -0.2F}), Vec3(0.5F, 2.5F, -0.5F));
}

TEST_F(TrailAndStyle, TheTrailIsCutAtDropsAndWhereTheCubeTurnsBack) {
    const auto segment = [](Node& parent) -> Node& {
        Node& node = parent.create_child("segment");
        node.add<PathControl>(node.add<Ribbon>(), 1.0F, 2.0F);
        return node;
    };
    auto& paths = _scene.root().add<PathsController>(PathsDefinition{._path_control_template = segment});
    // The path turns a corner, drops two cells, goes out to x = 2 and comes back over itself.
    // Adding 0.5 turns cells into their centres.
    for (const Vec3 cell : {Vec3{0, 2, 0}, {1, 2, 0}, {1, 2, 1}, {1, 0, 1}, {2, 0, 1}, {1, 0, 1}, {0, 0, 1}}) {
        paths.active_add(cell + 0.5F);
    }
    const std::vector<Ribbon*> segments = _scene.root().get_all_in_children<Ribbon>();
    ASSERT_EQ(segments.size(), 4U);
    EXPECT_EQ(segments[0]->points().at(0)._width, 1.0F);
    EXPECT_EQ(segments[0]->points().at(1)._width, 2.0F);
    EXPECT_EQ(segments[1]->points().at(1)._normal, Vec3(0.0F, 0.0F, -1.0F));
    // An eighth of a cell before the centre 1.5, against the direction of travel.
    EXPECT_EQ(segments[2]->points().at(0)._position, Vec3(1.375F, 0.5F, 1.5F));
    EXPECT_EQ(segments[3]->points().size(), 2U);
}

TEST_F(TrailAndStyle, AnItemDrawsItsMaterialsAnewWheneverItIsShown) {
    const auto original = std::make_shared<Material>();
    const auto unstyled = std::make_shared<Material>();
    const std::vector choices{std::make_shared<Material>(), std::make_shared<Material>()};
    auto& styles = _scene.root().add<StyleControl>(std::vector{StyleGroup{colors::red, {{original, choices}}}});
    Node& node = _scene.root().create_child("item");
    auto& mesh = node.add<MeshRenderer>();
    mesh.set_materials({original, unstyled});
    node.add<StyleItem>(mesh);
    step();
    StyleControl::style_control_init(node, styles);

    // Switching the node off and on draws again. With an even draw, twenty rounds would miss one
    // of the two choices about once in half a million runs. The original must not turn up at all.
    std::set<std::shared_ptr<Material>> worn;
    for (int time = 0; time < 20; ++time) {
        worn.insert(mesh.material());
        node.set_active(false);
        node.set_active(true);
    }
    EXPECT_EQ(worn, std::set(choices.begin(), choices.end()));
    EXPECT_EQ(mesh.materials().at(1), unstyled);
}

} // namespace

} // namespace tw
