#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace tw {

/// Looks along its node's +z and fills the scene's screen; the first active one in the tree is drawn through.
///
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of both is the depth
/// along the view axis.
class Camera final : public Component {
public:
    [[nodiscard]] bool is_orthographic() const { return _is_orthographic; }
    void set_orthographic(bool is_orthographic);
    /// Half the visible height. A perspective camera keeps the value too.
    [[nodiscard]] float orthographic_size() const { return _orthographic_size; }
    void set_orthographic_size(float size);
    /// Vertical, in degrees.
    [[nodiscard]] float field_of_view() const { return _field_of_view; }
    void set_field_of_view(float degrees);
    [[nodiscard]] float near_plane() const { return _near_plane; }
    [[nodiscard]] float far_plane() const { return _far_plane; }
    void set_clip_planes(float near_plane, float far_plane);
    [[nodiscard]] Color background_color() const { return _background_color; }
    void set_background_color(Color color);
    /// The strength of the halo around whatever has a glowing material (Material::set_glow); 0 is none.
    [[nodiscard]] float bloom_intensity() const { return _bloom_intensity; }
    void set_bloom_intensity(float intensity);

    /// Width over height.
    [[nodiscard]] float aspect() const;
    /// The width and height of what is visible at that depth.
    [[nodiscard]] Vec2 visible_size(float depth) const;

    [[nodiscard]] Vec3 screen_to_world(Vec3 screen) const;
    [[nodiscard]] Vec3 world_to_screen(Vec3 world) const;
    [[nodiscard]] Vec3 viewport_to_world(Vec3 viewport) const;
    [[nodiscard]] Vec3 world_to_viewport(Vec3 world) const;
    /// Starts on the near plane.
    [[nodiscard]] Ray screen_to_ray(Vec2 screen) const;

    [[nodiscard]] Mat4 view_matrix() const;
    [[nodiscard]] Mat4 projection_matrix() const;

private:
    bool _is_orthographic = false;
    float _orthographic_size = 5.0F;
    float _field_of_view = 60.0F;
    float _near_plane = 0.3F;
    float _far_plane = 1000.0F;
    Color _background_color = colors::black;
    float _bloom_intensity = 1.0F;
};

} // namespace tw
