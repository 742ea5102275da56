#pragma once

#include "engine/color.h"
#include "engine/math.h"

#include <array>
#include <vector>

namespace tw {

class Overlay;
class Scene;
struct Frame;

/// What every shader of a pass is told: the camera, the clock and the lights.
struct PassUniforms {
    static constexpr std::size_t max_point_lights = 4;

    Mat4 _to_clip{1.0F};
    Vec4 _eye{0.0F, 0.0F, -1.0F, 0.0F};
    float _time = 0.0F;
    Vec3 _ambient_color{0.55F};
    Vec3 _light_direction = glm::normalize(Vec3{-0.35F, 0.55F, -0.75F});
    Vec3 _light_color{0.55F};
    std::size_t _point_light_count = 0;
    std::array<Vec4, max_point_lights> _point_lights{};
    std::array<Vec3, max_point_lights> _point_light_colors{};
};

/// What a walk through the scene finds besides the world's triangles.
struct WorldView {
    PassUniforms _uniforms;
    Color _background_color = colors::black;
    float _bloom_intensity = 0.0F;
    std::vector<Overlay*> _overlays;
};

/// Fills the frame with what the scene's camera sees, sorted and batched. Needs no GL context.
[[nodiscard]] WorldView collect_world(Scene& scene, Frame& frame);
/// Fills the frame with the overlays, batched.
[[nodiscard]] PassUniforms collect_overlays(Scene& scene, const WorldView& view, Frame& frame);

} // namespace tw
