/*
 * Sets up the camera, the lights and the tiles' appearance, then fills the scene's BoardLooks. The
 * camera is made first, and its control is created only once the components hold the camera.
 */
#include "app/looks/looks_builder.h"

#include "app/looks/accent_color.h"
#include "app/looks/board_looks.h"
#include "app/looks/tile_themes_file.h"
#include "app/scene_context.h"
#include "core/catalogue/game_definition.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "presentation/camera/camera_control.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace tw {
namespace {

constexpr Vec3 camera_position{0.0F, 0.0F, -20.0F};

void build_camera(SceneContext& context) {
    Node& node = context._world.create_child("Main camera");
    node.set_local_position(camera_position);
    context._components._main_camera = &node.add<Camera>();
    context._components._camera_control = &context.add_controller<CameraControl>("CameraControl", context._components);
}

void build_lights(SceneContext& context, const Data& data) {
    // Turns the direction to the light into the direction its rays travel. A zero vector cannot be
    // normalized, so the file has to give a real direction.
    const Vec3 along = -glm::normalize(data["towards"].as<Vec3>());
    Node& sun = context._world.create_child("Light");
    // Pitch and yaw that turn the z axis onto the ray direction, with no roll. A light towards (0,
    // 1, -1) travels along (0, -0.71, 0.71), which gives a pitch of 45 degrees and a yaw of 0.
    sun.set_local_euler(glm::degrees(Vec3{-std::asin(along.y), std::atan2(along.x, along.z), 0.0F}));
    sun.add<Light>(Light::Kind::directional, colors::white, data["intensity"].as<float>());
    sun.add<Light>(Light::Kind::ambient, colors::white, data["ambient"].as<float>());
}

} // namespace

void build_looks(SceneContext& context) {
    const Data board = Data::load(context._content.require("looks/tray.json"));
    build_camera(context);
    build_lights(context, board["light"]);
    context._components._tiles_appearance = &context.add_controller<TilesAppearance>(
        "TilesAppearance", context._components, load_tile_themes(context._assets, context._game));

    auto& looks = context._scene.system<BoardLooks>();
    looks._tile_shadow = read_color(board["tile_shadow"], context._game._accent);
    looks._material_blinking = std::make_shared<Material>(context._assets.shader("blink"), Blend::alpha);
}

} // namespace tw
