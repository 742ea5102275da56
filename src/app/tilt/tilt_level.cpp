/*
 * Turns a level's layout into a scene: platforms, loot, a target with its flag, a start mark, a
 * zone for falls and the reference nodes for the camera. The camera's yaw is worked out first,
 * because the loot, the flag and the view are all turned by it. Pointers to the new nodes are then
 * gathered in one LevelDefinition, which add_view completes and the LevelControl on the level's
 * root takes over. Hidden cells go under a holder of their own, together with their loot.
 */
#include "app/tilt/tilt_looks.h"
#include "app/tilt/tilt_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "flavours/tilt_cube/common_variables.h"
#include "flavours/tilt_cube/level_control.h"
#include "flavours/tilt_cube/level_layout.h"
#include "flavours/tilt_cube/loot.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace tw {

namespace {

constexpr float camera_pitch = 32.0F;
constexpr float camera_distance = 50.0F;
/// What the view keeps free around the platforms' middles: at the left and below, and at the right and above.
constexpr Vec3 margin_min{1.0F, 2.4F, 0.0F};
constexpr Vec3 margin_max{1.0F, 1.5F, 0.0F};
constexpr float least_view_width = 6.0F;

// Equals the depth of the platform mesh, whose lowest ring lies at -0.6, so the collider ends
// where the rock does.
constexpr float platform_thickness = 0.6F;
constexpr Vec3 half_up{0.0F, 0.5F, 0.0F};
constexpr Vec3 zone_size{0.4F};
constexpr Vec3 spawn_offset{0.0F, 2.0F, 0.0F};
constexpr Vec3 fall_zone_size{200.0F, 1.0F, 200.0F};
constexpr Vec3 fall_zone_position{0.0F, -5.0F, 0.0F};
constexpr int star_points = 1;
constexpr int diamond_points = 5;
/// The tops take turns in this many colours, a new one for every drop of two.
constexpr int tiers = 4;
/// Every other platform is a little darker, so that cells can be counted.
constexpr Color chequer_shade{0.93F, 0.93F, 0.95F, 1.0F};

Node& add_child_at(Node& parent, std::string name, Vec3 position) {
    Node& node = parent.create_child(std::move(name));
    node.set_local_position(position);
    return node;
}

AreaDetector& add_zone(Node& node, Vec3 size, Vec3 center = Vec3{0.0F}) {
    return node.add<AreaDetector>(node.add<BoxCollider>(size, center));
}

/// A few buds in a corner, where the cube and its trail pass them by.
void add_buds(const TiltLooks& looks, Node& platform, std::size_t variant) {
    Node& buds = platform.create_child("buds");
    // Quarter turns move the buds to another corner: index 1 gives 90 degrees, index 4 gives 0 and
    // index 7 gives 270.
    buds.set_local_euler({0.0F, 90.0F * static_cast<float>(variant % 4), 0.0F});
    for (const Vec3 bud : {Vec3{0.35F, 0.13F, 0.35F}, Vec3{0.22F, 0.08F, 0.39F}, Vec3{0.39F, 0.07F, 0.23F}}) {
        // The bud's y serves as its diameter too. With the centre at a third of it, the ball sinks
        // slightly into the top: 0.13 puts the centre at 0.043 and the radius at 0.065.
        MeshRenderer& mesh =
            looks.add_mesh(buds, looks.meshes()._ball, "bud", {bud.x, bud.y / 3.0F, bud.z}, Vec3{bud.y});
        mesh.node().add<StyleItem>(mesh);
    }
}

Node& add_platform(const TiltLooks& looks, Node& parent, const PlatformLayout& layout) {
    // Picks the material by height: y = 2 gives top_1, y = 6 gives top_3 and y = 8 starts again at
    // top_0. Each of these names needs a colour in the data, or the look-up throws.
    const std::string top = "top_" + std::to_string(round_to_int(layout._top.y) / 2 % tiers);
    Node& platform = add_child_at(parent, "platform", layout._top);
    auto& mesh = platform.add<MeshRenderer>(looks.meshes()._platform, nullptr);
    // The order follows the mesh's slots: the top first, then the rock.
    mesh.set_materials({looks.material(top), looks.material(layout._is_hidden ? "hidden_rock" : "rock")});
    // Comparing with zero works for negative sums as well, since -2 % 2 is 0 and -3 % 2 is -1.
    if (round_to_int(layout._top.x + layout._top.z) % 2 == 0) {
        mesh.set_color(chequer_shade);
    }
    platform.add<StyleItem>(mesh);
    // The centre lies half the thickness down, so that the collider's upper face is at the node's
    // origin, level with the visible top.
    auto& collider = platform.add<BoxCollider>(Vec3{1.0F, platform_thickness, 1.0F}, -half_up * platform_thickness);
    collider.set_layer(CommonVariables::_layer_platform);
    collider.set_tag(std::string{CommonVariables::_tag_platform});
    return platform;
}

// Whatever is not a star is built as a diamond, so the caller has to leave out cells without loot.
// The name does triple duty: it names the node, selects the mesh's material and, with "_caught"
// added, the effect.
void add_loot(const TiltLooks& looks, Node& parent, const PlatformLayout& layout, float camera_yaw) {
    const bool is_star = layout._loot == LootKind::star;
    const std::string name = is_star ? "star" : "diamond";
    Node& loot = add_child_at(parent, name, layout._top);
    Node& visible = loot.create_child("visible");
    TiltLooks::add_patch(visible, 0.42F, 1.0F, looks.color("ink").with_alpha(0.22F), 0.1F);
    Node& hovering = add_child_at(visible, "hovering", half_up * 1.1F);
    // The star is modelled in the xy plane, so the camera's yaw turns its broad side to the
    // viewer.
    hovering.set_local_euler({0.0F, camera_yaw, 0.0F});
    hovering.set_ambient(true);
    // The effect hangs beside the visible part and not under it, so it can still play once that
    // part has been switched off.
    Node& effect = looks.add_effect(loot, name + "_caught");
    effect.set_local_position(half_up * 2.0F);
    loot.add<Loot>(LootDefinition{
        ._area_detector = &add_zone(hovering, zone_size),
        ._points = is_star ? star_points : diamond_points,
        ._star_game_object = &visible,
        ._mesh_renderer = &looks.add_mesh(hovering, is_star ? looks.meshes()._star : looks.meshes()._diamond, name),
        ._loot_effect = &effect,
        ._is_star = is_star,
        ._is_diamond = !is_star});
}

/// Rings on the platform, and a flag in the corner that is farthest from the camera.
AreaDetector& add_target(const TiltLooks& looks, Node& level, Vec3 top, float camera_yaw) {
    const TiltMeshes& meshes = looks.meshes();
    Node& target = add_child_at(level, "target", top);
    float diameter = 0.84F;
    // From the largest to the smallest, with diameters 0.84, 0.64, 0.44 and 0.24. Each ring shows
    // as the rim that the next patch leaves uncovered.
    for (const std::string_view material : {"white", "flag", "white", "flag"}) {
        TiltLooks::add_patch(target, diameter, 1.0F, looks.color(material));
        diameter -= 0.2F;
    }
    Node& flag = target.create_child("flag");
    flag.set_local_euler({0.0F, camera_yaw, 0.0F});
    // Once the flag node has the camera's yaw, its +z points away from the viewer, which takes the
    // pole to the far corner. The pole's centre is at half the tip's height because the block is
    // modelled about its own origin.
    constexpr Vec3 tip{0.0F, 1.15F, 0.56F};
    looks.add_mesh(flag, meshes._block, "white", {0.0F, tip.y / 2.0F, tip.z}, {0.06F, tip.y, 0.06F});
    looks.add_mesh(flag, meshes._ball, "star", tip, Vec3{0.15F});
    looks.add_mesh(flag, meshes._pennant, "flag", tip - half_up * 0.16F);
    return add_zone(target, zone_size, half_up);
}

/// The box that the camera fits is chosen for its outline on the screen, which is that of the platforms: their own
/// box would leave its corners empty.
void add_view(Node& level, const LevelLayout& layout, Quat rotation, LevelDefinition& definition) {
    // Undoes the camera's rotation, so that x and y run along the screen and z runs into it.
    const auto seen = [rotation](Vec3 world) { return glm::conjugate(rotation) * world; };
    // Starts from a real platform, since starting from the origin could stretch the view to a
    // point without any. The layout must therefore have at least one platform.
    const Vec3 first = seen(layout._platforms.front()._top);
    Bounds view{first, first};
    for (const PlatformLayout& platform : layout._platforms) {
        view.include(seen(platform._top) - margin_min);
        view.include(seen(platform._top) + margin_max);
    }
    const float width = std::max(view.size().x, least_view_width);
    const float pitch = glm::radians(camera_pitch);
    // A square base seen along its diagonal looks as wide as that diagonal, so the side is the
    // width divided by the root of two: 6 gives 4.24.
    const float side = width / std::sqrt(2.0F);
    // On the screen the box is as tall as width * sin(pitch) for its base plus height * cos(pitch)
    // for its walls, and this solves for the height. A lone platform has a view of 2 by 3.9; the
    // width is raised to 6, and (3.9 - 3.18) / 0.848 gives about 0.85. A wide, low level would
    // come out negative and gets a flat box.
    const float height = std::max(0.0F, (view.size().y - width * std::sin(pitch)) / std::cos(pitch));

    definition._fitting_view_cube_transform = &add_child_at(level, "view", rotation * view.center());
    definition._fitting_view_cube_transform->set_local_scale({side, height, side});
    // The camera's place is moved back along its own z axis before the rotation returns it to the
    // world, so it looks straight at the middle of the view.
    definition._camera_reference_transform =
        &add_child_at(level, "camera reference", rotation * (view.center() - Vec3{0.0F, 0.0F, camera_distance}));
    definition._camera_reference_transform->set_local_rotation(rotation);
}

} // namespace

LevelControl& build_tilt_level(const TiltLooks& looks, const LevelLayout& layout, Node& parent) {
    const Vec3 bottom_right = layout._screen_bottom_right_in_world;
    const Vec3 ahead =
        world_step(TiltDirection::left_top, bottom_right) + world_step(TiltDirection::right_top, bottom_right);
    // The angle from +z towards +x, so x goes in first: a direction of (1, 0, 1) gives 45 degrees.
    const float camera_yaw = glm::degrees(std::atan2(ahead.x, ahead.z));

    Node& level = parent.create_child("tilt level", false);
    LevelDefinition definition{
        ._fall_detector = &add_zone(add_child_at(level, "fall zone", fall_zone_position), fall_zone_size),
        ._target_detector = &add_target(looks, level, layout._platforms[layout._target]._top, camera_yaw),
        ._initial_place_transform = &add_child_at(level, "start", layout._platforms[layout._start]._top),
        ._spawn_offset = spawn_offset,
        ._screen_bottom_right_in_world = bottom_right,
        ._loot_holder = &level.create_child("loot"),
        ._platforms = &level.create_child("platforms")};
    TiltLooks::add_patch(*definition._initial_place_transform, 0.62F, 0.35F, colors::white.with_alpha(0.6F));
    add_view(level, layout, from_euler({camera_pitch, camera_yaw, 0.0F}), definition);

    Node& hidden = level.create_child("hidden");
    for (std::size_t index = 0; index < layout._platforms.size(); ++index) {
        const PlatformLayout& cell = layout._platforms[index];
        Node& platform = add_platform(looks, cell._is_hidden ? hidden : *definition._platforms, cell);
        // Loot takes precedence over buds, which go only to every third visible platform that is
        // not the target: indexes 1, 4, 7 and so on.
        if (cell._loot != LootKind::none) {
            add_loot(looks, cell._is_hidden ? hidden : *definition._loot_holder, cell, camera_yaw);
        } else if (index % 3 == 1 && index != layout._target && !cell._is_hidden) {
            add_buds(looks, platform, index);
        }
    }
    // Can be asked only after the loop has filled the holder. Without hidden cells the definition
    // names no holder, and the empty node merely stays in the level.
    if (hidden.child_count() > 0) {
        definition._hidden_holders = {&hidden};
    }
    return level.add<LevelControl>(std::move(definition));
}

} // namespace tw
