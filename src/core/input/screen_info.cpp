/*
 * Scales lengths and points between the reference layout, the present screen and the world. Pixel
 * conversions take the ratio of the scene's screen to the 1080 by 1920 reference, while world
 * conversions ask the camera about a plane at the distance the caller gives. Nothing is cached, so
 * a result kept by a caller goes stale once the screen or the camera changes. The orthographic fit
 * is the one step that acts on something else, through the camera control.
 */
#include "core/input/screen_info.h"

#include "core/components.h"
#include "core/features/features.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/camera/camera_control.h"

#include <cmath>

namespace tw {
namespace {

constexpr float millimeter_in_inches = 0.03937F;
constexpr float fingertip_diameter_in_millimeters = 12.0F;
// 0.03937 times 12 gives about 0.472 inches.
constexpr float fingertip_diameter_in_inches = millimeter_in_inches * fingertip_diameter_in_millimeters;
constexpr float orthographic_distance_from_board = 15.0F;

} // namespace

ScreenInfo::ScreenInfo(Components& components, Camera& camera) : _camera(camera), _components(components) {}

// With a perspective camera nothing is fitted here. Otherwise the camera's own orthographic size,
// which is half the visible height, sets the area: a size of 5 on a 1080 by 1920 screen asks for
// 10 units of height and 5.625 of width.
void ScreenInfo::screen_size_init() {
    if (_components._features->is_support(Feature::feature_camera_perspective)) {
        return;
    }
    const float height = 2.0F * _camera.orthographic_size();
    _components._camera_control->adjust_screen_size_by_world_object_size_and_reserved_for_ui_perspective(
        {._size = {get_screen_aspect_ratio() * height, height}, ._align_vertical_from_top = 0.5F});
}

Vec2 ScreenInfo::get_screen_size_in_pixels() const {
    return Vec2{scene().screen()._size};
}

float ScreenInfo::get_screen_aspect_ratio() const {
    const Vec2 size = get_screen_size_in_pixels();
    return size.x / size.y;
}

// On a 1440 by 2880 screen a size of 108 by 192 becomes 144 by 288, so shapes stretch when the
// screen's proportions differ from the reference.
Vec2 ScreenInfo::rect_size_on_screen_convert_from_default_size_to_current_in_pixels(Vec2 size) const {
    return size / _screen_default_size_in_pixels * get_screen_size_in_pixels();
}

// On the same 1440 by 2880 screen 108 by 192 becomes 144 by 256: both axes grow by 1440 / 1080,
// which keeps the shape.
Vec2 ScreenInfo::rect_size_on_screen_convert_from_default_size_to_current_in_pixels_preserve_ratio(Vec2 size) const {
    return size / _screen_default_size_in_pixels.x * get_screen_size_in_pixels().x;
}

float ScreenInfo::frustum_height_calculate(float distance) const {
    return _camera.visible_size(distance).y;
}

Vec2 ScreenInfo::get_screen_size_in_world_units(float plane_distance_from_camera) const {
    return _camera.visible_size(plane_distance_from_camera);
}

// The distance is ignored because a parallel projection shows the same extent at every depth.
Vec2 ScreenInfo::get_screen_size_in_world_units_orthographic(float /*plane_distance_from_camera*/,
                                                             float orthographic_size) const {
    const float height = 2.0F * orthographic_size;
    return {height * _camera.aspect(), height};
}

// Compares two world heights on the same plane: the top edge of the view and the line under it. On
// a 1080 by 1920 screen with 10 units visible and the camera at y 0, 192 pixels give a top of 5
// and a line at pixel 1728 from the bottom, which is y 4, so the result is 1.
float ScreenInfo::size_in_pixels_to_world_size_from_top(float size_in_default_pixels_from_top,
                                                        float plane_distance_from_camera) const {
    const Vec2 screen = get_screen_size_in_pixels();
    const float pixels = size_in_default_pixels_from_top / _screen_default_size_in_pixels.x * screen.x;
    // Half the visible height above the camera is the top edge only while the camera looks level
    // along the z axis.
    const float top = 0.5F * frustum_height_calculate(plane_distance_from_camera) + _camera.node().position().y;
    // Screen y counts from the bottom, hence the subtraction.
    const float line = _camera.screen_to_world({screen.x * 0.5F, screen.y - pixels, plane_distance_from_camera}).y;
    return std::abs(top - line);
}

Vec3 ScreenInfo::get_screen_center_in_world(float plane_distance_from_camera) const {
    return get_screen_view_in_world({0.5F, 0.5F, plane_distance_from_camera});
}

Vec3 ScreenInfo::get_screen_view_in_world(Vec3 screen_view_with_world_z) const {
    return _camera.viewport_to_world(screen_view_with_world_z);
}

Vec3 ScreenInfo::from_world_position_to_screen_bottom_left_to(Vec3 world_point) const {
    return _camera.world_to_screen(world_point);
}

// The perspective case measures to the plane z = 0 from a camera on its negative side: a camera at
// z -10 gives 10.
float ScreenInfo::get_default_screen_distance_from_board_in_z_axis() const {
    const bool is_orthographic = _components._features->is_support(Feature::feature_camera_orthographic);
    return is_orthographic ? orthographic_distance_from_board : -_camera.node().position().z;
}

// At 400 dots per inch this is about 189 pixels.
float ScreenInfo::fingertip_diameter_in_pixels() const {
    return scene().screen()._dpi * fingertip_diameter_in_inches;
}

} // namespace tw
