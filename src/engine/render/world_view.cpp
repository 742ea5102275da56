/*
 * Gathers what a frame shows from the tree of nodes. collect_world() walks the tree once, fills
 * the frame with the world's pieces and returns the camera's settings, the lights and the overlays
 * it met. collect_overlays() then takes the overlays from that view. Both clear the frame that
 * they are given, so a frame shared between them must be used up before the second call.
 */
#include "engine/render/world_view.h"

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/frame.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace tw {
namespace {

// Plain pointers to components that the nodes hold, in the order of the walk: a node before its
// children.
struct Findings {
    const Camera* _camera = nullptr;
    std::vector<Drawable*> _drawables;
    std::vector<const Light*> _lights;
    std::vector<Overlay*> _overlays;
};

void collect(const Node& node, Findings& found) {
    for (const auto& component : node.components()) {
        if (!component->is_enabled()) {
            continue;
        }
        if (auto* drawable = dynamic_cast<Drawable*>(component.get())) {
            found._drawables.push_back(drawable);
        } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
            found._lights.push_back(light);
        } else if (found._camera == nullptr) {
            // The first enabled camera of the walk wins. A component of another kind casts to
            // null, which leaves the search open.
            found._camera = dynamic_cast<const Camera*>(component.get());
        }
    }
}

// An inactive node hides everything beneath it.
void search(const Node& node, Findings& found) {
    if (!node.is_active()) {
        return;
    }
    if (auto* overlay = node.get<Overlay>()) {
        if (overlay->is_enabled()) {
            found._overlays.push_back(overlay);
        }
        // The walk stops here even if the overlay is disabled, so what lies beneath it never gets
        // into the world's lists.
        return;
    }
    // Most nodes hold nothing of these, and asking the node is cheaper than casting each of its components.
    if (node.get<Drawable>() != nullptr || node.get<Light>() != nullptr || node.get<Camera>() != nullptr) {
        collect(node, found);
    }
    for (std::size_t i = 0; i < node.child_count(); ++i) {
        search(node.child(i), found);
    }
}

Vec3 forward_of(const Component& component) {
    return component.node().rotation() * Vec3{0.0F, 0.0F, 1.0F};
}

void apply_lights(const std::vector<const Light*>& lights, PassUniforms& uniforms) {
    bool has_ambient = false;
    bool has_directional = false;
    for (const Light* light : lights) {
        const Vec3 color = Vec3{light->color().r, light->color().g, light->color().b} * light->intensity();
        if (light->kind() == Light::Kind::ambient) {
            // The first ambient light replaces the default colour and later ones add to it; with
            // none, the default stays.
            uniforms._ambient_color = std::exchange(has_ambient, true) ? uniforms._ambient_color + color : color;
        } else if (light->kind() == Light::Kind::directional) {
            if (!std::exchange(has_directional, true)) {
                // Only the first directional light counts. The direction is turned round to point
                // towards the light.
                uniforms._light_direction = -forward_of(*light);
                uniforms._light_color = color;
            }
        } else if (uniforms._point_light_count < PassUniforms::max_point_lights && light->intensity() > 0.0F &&
                   light->range() > 0.0F) {
            // Lights without intensity or range were passed over, so they use up no slot and the
            // division below is never by zero. A range of 4 is stored as 1/16. Once the slots are
            // full, later lights are dropped.
            const std::size_t index = uniforms._point_light_count++;
            uniforms._point_lights[index] = {light->node().position(), 1.0F / (light->range() * light->range())};
            uniforms._point_light_colors[index] = color;
        }
    }
}

/// The area from which a piece is worth a draw call of its own.
float large_area(const Scene& scene) {
    constexpr float share_of_screen = 0.08F;
    // On a screen of 1000 by 500 this comes to 40,000 square pixels.
    const Vec2 size{scene.screen()._size};
    return size.x * size.y * share_of_screen;
}

} // namespace

WorldView collect_world(Scene& scene, Frame& frame) {
    Findings found;
    search(scene.root(), found);
    WorldView view{._overlays = std::move(found._overlays)};
    frame.clear();
    // Without a camera the frame stays empty, but the overlays are still returned and can be
    // drawn.
    if (found._camera == nullptr) {
        return view;
    }

    const Camera& camera = *found._camera;
    view._background_color = camera.background_color();
    view._bloom_intensity = camera.bloom_intensity();
    view._uniforms._to_clip = camera.projection_matrix() * camera.view_matrix();
    // With w = 0 this is the one direction towards the viewer that all points share; with w = 1 it
    // is the eye's position.
    view._uniforms._eye =
        camera.is_orthographic() ? Vec4{-forward_of(camera), 0.0F} : Vec4{camera.node().position(), 1.0F};
    view._uniforms._time = shader_time(scene);
    apply_lights(found._lights, view._uniforms);

    DrawList list{frame, view._uniforms._to_clip, scene.screen()._size};
    list.set_view_rotation(camera.node().rotation());
    for (Drawable* drawable : found._drawables) {
        log::guarded("Drawing", [&] { list.add(*drawable); });
    }
    frame.sort_for_world();
    frame.batch(large_area(scene));
    frame.leave_out_hidden();
    return view;
}

PassUniforms collect_overlays(Scene& scene, const WorldView& view, Frame& frame) {
    // Deep enough for an element that turns about x or y.
    constexpr float depth = 10'000.0F;
    const Vec2 size{scene.screen()._size};
    // One unit is one pixel, with (0, 0) at the bottom left. The lights are not filled in, so they
    // keep their defaults.
    const PassUniforms uniforms{._to_clip = glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -depth, depth),
                                ._time = shader_time(scene)};
    frame.clear();
    for (Overlay* overlay : view._overlays) {
        DrawList list{frame, uniforms._to_clip, scene.screen()._size};
        log::guarded("Drawing", [&] { overlay->draw_overlay(list); });
    }
    // There is no sorting as there is for the world: the pieces were added overlay by overlay, in
    // the order of the tree.
    frame.batch(large_area(scene));
    return uniforms;
}

} // namespace tw
