/*
 * Builds the cube that the player moves: a collider with a falling body, the visible block with
 * its face, an arrow on top and hints on the four neighbouring cells. build_cube() starts a
 * CubeDefinition, add_arrow() and add_hints() enter their nodes in it, and CubeController receives
 * it last, when it is complete. Heights are measured from the cube's node, which lies half a unit
 * above the floor.
 */
#include "app/scene_context.h"
#include "app/tilt/tilt_looks.h"
#include "app/tilt/tilt_parts.h"
#include "engine/physics/falling_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "flavours/tilt_cube/common_variables.h"
#include "flavours/tilt_cube/cube_controller.h"
#include "flavours/tilt_cube/platform_spotter_control.h"
#include "presentation/appearance/meshes/mesh_builder.h"
#include "presentation/effects/effect_auto_destruct.h"

namespace tw {

namespace {

constexpr float gravity = 34.0F;
constexpr float body_side = 0.84F;
/// Narrower than a cell, so that it touches only what is in its own column.
constexpr Vec3 collider_size{0.8F, 1.0F, 0.8F};
constexpr float floor_y = -0.5F;
// The top of the visible block: -0.5 + 0.84 = 0.34. The arrow and the compass are placed from
// here.
constexpr float top_y = floor_y + body_side;
constexpr float spotter_reach = 20.0F;

/// The face is on the side that a camera turned by 45 degrees sees at its right.
void add_body(const TiltLooks& looks, Node& cube, float camera_yaw) {
    Node& body = cube.create_child("body");
    // Half a side above the floor, -0.5 + 0.42 = -0.08, so that the block, smaller than its cell,
    // stands on the ground.
    body.set_local_position({0.0F, floor_y + body_side / 2.0F, 0.0F});
    // A camera at 45 degrees leaves the block unturned, and one at 135 turns it by 90, which keeps
    // the face on the same side of the view.
    body.set_local_euler({0.0F, camera_yaw - 45.0F, 0.0F});
    body.set_local_scale(Vec3{body_side});
    const TiltMeshes& meshes = looks.meshes();
    looks.add_mesh(body, meshes._block, "cube");
    // Positions and sizes are in units of the scaled body, whose front is at -0.5. The pupils are
    // centred at -0.53, further out than the whites, or they would be buried in them.
    for (const float side : {-1.0F, 1.0F}) {
        looks.add_mesh(body, meshes._ball, "white", {side * 0.19F, 0.1F, -0.5F}, {0.28F, 0.32F, 0.06F});
        looks.add_mesh(body, meshes._ball, "ink", {side * 0.18F, 0.08F, -0.53F}, {0.15F, 0.19F, 0.05F});
    }
    looks.add_mesh(body, meshes._ball, "ink", {0.0F, -0.2F, -0.5F}, {0.18F, 0.11F, 0.04F});
}

void add_arrow(const TiltLooks& looks, Node& cube, CubeDefinition& definition) {
    Node& plane = cube.create_child("arrow plane");
    // Higher than the compass, which lies at 0.01 above the top, so that the two flat shapes do
    // not compete for the same depth.
    plane.set_local_position({0.0F, top_y + 0.04F, 0.0F});
    plane.set_local_euler({90.0F, 0.0F, 0.0F});
    Node& arrow = plane.create_child("arrow", false);
    // This larger ink copy makes an outline around the white arrow and stays out of the parts
    // list.
    looks.add_mesh(arrow, looks.meshes()._arrow, "ink", {-0.01F, 0.0F, 0.01F}, {1.16F, 1.3F, 1.0F});
    definition._arrow_rect_transform = &arrow;
    definition._arrow_parts_list = {&looks.add_mesh(arrow, looks.meshes()._arrow, "white")};
}

void add_hints(const TiltLooks& looks, Node& cube, CubeDefinition& definition) {
    definition._hint_holder = &cube.create_child("hints");
    definition._top_mesh_renderer =
        &looks.add_mesh(cube, looks.meshes()._compass, "white", {0.0F, top_y + 0.01F, 0.0F});
    definition._top_mesh_renderer->node().set_active(false);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        // Rounding removes what trigonometry leaves over, so that each spotter stands exactly one
        // cell from the cube.
        const Vec2 heading = glm::round(direction_at(static_cast<float>(slot) / 4.0F));
        const Vec3 step{heading.x, 0.0F, heading.y};
        // One name serves the node, the material and the colour, so the looks need an entry for
        // each of the four angles.
        const std::string name = "hint_" + std::to_string(arrow_angle(step));
        Node& spotter = definition._hint_holder->create_child(name);
        spotter.set_local_position(step);
        Node& marker = spotter.create_child("marker", false);
        // The white slab is wider but thinner than the coloured one: 0.8 against 0.66 leaves a rim
        // of 0.07, and 0.04 against 0.06 lets the colour stand out by 0.01.
        looks.add_mesh(marker, looks.meshes()._block, "white", Vec3{0.0F}, {0.8F, 0.04F, 0.8F});
        looks.add_mesh(marker, looks.meshes()._block, name, Vec3{0.0F}, {0.66F, 0.06F, 0.66F});
        definition._cube_hint_sides_list.push_back(
            {&spotter.add<PlatformSpotterControl>(marker, Vec3{0.0F, 0.02F, 0.0F}, spotter_reach), looks.material(name),
             slot, looks.color(name), arrow_angle(step)});
    }
}

} // namespace

Node& build_cube(const SceneContext& context, const TiltLooks& looks, Node& parent) {
    Node& cube = parent.create_child("cube", false);
    auto& collider = cube.add<BoxCollider>(collider_size);
    collider.set_layer(CommonVariables::_layer_player_cube);

    // Holds the looks by reference, so they must outlive the cube. The cube template in
    // build_tilt() keeps a shared pointer to them.
    const auto landing = [&looks](Node& holder) -> Node& {
        Node& effect = looks.add_effect(holder, "landing");
        effect.add<EffectAutoDestruct>();
        return effect;
    };
    CubeDefinition definition{._rigidbody = &cube.add<FallingBody>(collider, gravity),
                              ._fall_effect_template = landing,
                              ._fall_ground_offset = {0.0F, floor_y + 0.15F, 0.0F},
                              ._fall_rotation = {90.0F, 0.0F, 0.0F}};
    // The camera's angle is read once, so a camera that turns later does not take the face along.
    add_body(looks, cube, context._components._main_camera->node().euler().y);
    add_arrow(looks, cube, definition);
    add_hints(looks, cube, definition);
    cube.add<CubeController>(std::move(definition));
    return cube;
}

} // namespace tw
