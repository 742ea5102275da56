#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace tw {

class Camera;
struct Components;

/// Converts between pixels of the reference layout, pixels of the actual screen, and world units at some distance in
/// front of the camera. Every answer is worked out afresh from the present screen and camera.
class ScreenInfo final : public Component {
public:
    static constexpr Vec2 _screen_default_size_in_pixels{1080.0F, 1920.0F};

    ScreenInfo(Components& components, Camera& camera);

    /// Fits an orthographic camera to the screen. Called once, before the camera control's own set-up.
    void screen_size_init();

    [[nodiscard]] Vec2 get_screen_size_in_pixels() const;
    [[nodiscard]] float get_screen_aspect_ratio() const;
    /// Scales each axis by itself.
    [[nodiscard]] Vec2 rect_size_on_screen_convert_from_default_size_to_current_in_pixels(Vec2 size) const;
    /// Scales both axes by the screen's width.
    [[nodiscard]] Vec2
    rect_size_on_screen_convert_from_default_size_to_current_in_pixels_preserve_ratio(Vec2 size) const;

    /// The height of the visible world at that distance.
    [[nodiscard]] float frustum_height_calculate(float distance) const;
    [[nodiscard]] Vec2 get_screen_size_in_world_units(float plane_distance_from_camera) const;
    [[nodiscard]] Vec2 get_screen_size_in_world_units_orthographic(float plane_distance_from_camera,
                                                                   float orthographic_size) const;
    /// How far below the view's top edge, in the world, a line lies that is so many reference pixels below the
    /// screen's.
    [[nodiscard]] float size_in_pixels_to_world_size_from_top(float size_in_default_pixels_from_top,
                                                              float plane_distance_from_camera) const;
    [[nodiscard]] Vec3 get_screen_center_in_world(float plane_distance_from_camera) const;
    /// x and y are fractions of the view, z is the distance.
    [[nodiscard]] Vec3 get_screen_view_in_world(Vec3 screen_view_with_world_z) const;
    /// z is the depth in front of the camera.
    [[nodiscard]] Vec3 from_world_position_to_screen_bottom_left_to(Vec3 world_point) const;
    [[nodiscard]] float get_default_screen_distance_from_board_in_z_axis() const;

    /// The measure by which drags judge how far a finger has moved.
    [[nodiscard]] float fingertip_diameter_in_pixels() const;

    Camera& _camera;

private:
    Components& _components;
};

} // namespace tw
