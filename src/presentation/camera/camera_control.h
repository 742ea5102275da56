#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

namespace tw {

class Camera;
struct Components;

/// A rectangle of the world, and the part of the screen that it is to fill.
struct CameraFit {
    /// The world y of the rectangle's top edge; only the perspective fit reads it.
    float _top = 0.0F;
    Vec2 _size{1.0F};
    /// The heights that the interface keeps, in reference pixels.
    float _reserved_top = 0.0F;
    float _reserved_bottom = 0.0F;
    /// 0 hangs the rectangle under the top band, 1 stands it on the bottom band.
    float _align_vertical_from_top = 0.0F;
};

struct OrthographicFit {
    float _orthographic_size = 0.0F;
    Vec3 _center{0.0F};
};

/// Sets the main camera up, and moves it so that the board or the map fills what the interface leaves free of the
/// screen. When the window is resized it makes the last fit again.
class CameraControl final : public Component {
public:
    explicit CameraControl(Components& components);

    void init();

    /// fit_perspective(), after which the background's touch area follows the view.
    void adjust_screen_size_by_world_object_size_and_reserved_for_ui_perspective(const CameraFit& fit);
    void fit_perspective(const CameraFit& fit);
    /// Looks along the reference's local rotation at the box that `fit_cube`'s position and local scale describe.
    void fit_orthographic(const Node& fit_cube, const Node& camera_reference, float align_vertical_from_top);
    [[nodiscard]] OrthographicFit fit_orthographic_from_rect(const CameraFit& fit, Vec3 center) const;

    /// From screen pixels, with z the depth in front of the camera.
    [[nodiscard]] Vec3 convert_canvas_position_to_world(Vec3 canvas_position) const;
    [[nodiscard]] float get_distance_from_camera(Vec3 world_position) const;

private:
    /// The top band and what is left between the two, in the pixels of the present screen.
    struct Bands {
        float _top;
        float _free_height;
    };

    [[nodiscard]] Camera& camera() const;
    [[nodiscard]] Vec2 screen_size() const;
    [[nodiscard]] Bands bands_of(const CameraFit& fit) const;
    void update_field_of_view();
    void on_screen_changed();

    Components& _components;
    Callback _repeat_last_fit;
};

} // namespace tw
