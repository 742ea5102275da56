/*
 * Places the main camera so that a rectangle or box of the world fills the screen between the
 * interface's top and bottom bands. Both projections work out how many world units one pixel
 * covers, taking the larger of what height and width demand; the perspective fit turns that into a
 * distance, the orthographic one into a size. Each fit stores a callback that repeats it, and
 * on_screen_changed runs the latest one. init connects that handler, so resizing has no effect
 * before it.
 */
#include "presentation/camera/camera_control.h"

#include "board/board_objects_control.h"
#include "board/building/board_geometry.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/input/screen_info.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/scenery/game_background_user_input.h"
#include "ui/game/ui_controller_game.h"
#include "ui/widgets/buttons_bar.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Also the distance at which fit_perspective measures the visible height before scaling it.
constexpr float start_distance = 20.0F;
constexpr float near_plane = 0.3F;
constexpr float far_plane = 150.0F;
// The width of the view is what stays fixed; update_field_of_view derives the vertical angle from
// it.
constexpr float horizontal_field_of_view = 42.0F;
constexpr float start_orthographic_size = 13.0F;
/// Less spare height than this is not worth aligning in.
constexpr float least_spare_height = 0.25F * tile_pitch;
constexpr int box_corners = 8;

} // namespace

CameraControl::CameraControl(Components& components) : _components(components) {}

void CameraControl::init() {
    const Features& features = *_components._features;
    camera().node().set_rotation(from_euler(Vec3{0.0F}));
    camera().node().set_position({0.0F, 0.0F, -start_distance});
    if (features.is_support_any({Feature::feature_camera_perspective, Feature::feature_camera_orthographic})) {
        camera().set_clip_planes(near_plane, far_plane);
        camera().set_orthographic(features.is_support(Feature::feature_camera_orthographic));
    }
    if (features.is_support(Feature::feature_camera_orthographic)) {
        camera().set_orthographic_size(start_orthographic_size);
    }
    update_field_of_view();

    // Forgets any earlier fit, so a resize does nothing more than update the field of view until a
    // new one is made.
    _repeat_last_fit = nullptr;
    scene()._on_screen_changed.connect(*this, [this] { on_screen_changed(); });
}

void CameraControl::adjust_screen_size_by_world_object_size_and_reserved_for_ui_perspective(const CameraFit& fit) {
    fit_perspective(fit);
    if (GameBackgroundUserInput* touch_area = _components._game_background_user_input) {
        touch_area->update_size_and_position();
    }
}

void CameraControl::fit_perspective(const CameraFit& fit) {
    // Repeats through the outer method, so after a resize the touch area follows too. The fit is
    // captured by value, since the caller's may be gone by then.
    _repeat_last_fit = [this, fit] { adjust_screen_size_by_world_object_size_and_reserved_for_ui_perspective(fit); };

    const Vec2 screen = screen_size();
    const Bands bands = bands_of(fit);
    // On a screen 1000 pixels wide with 1500 free in height, a rectangle of 10 by 12 needs max(12,
    // 10 * 1500 / 1000) = 15 units of height, so one pixel covers 0.01 units.
    const float needed_height = std::max(fit._size.y, fit._size.x * bands._free_height / screen.x);
    const float units_per_pixel = needed_height / bands._free_height;
    // The visible height of a perspective view grows in proportion to the distance. If 20 units
    // away shows a height of 16 and the whole screen must show 20, the camera goes 25 away.
    const float distance = start_distance * units_per_pixel * screen.y / camera().visible_size(start_distance).y;

    // The tiles' faces, not their middles, are what must fit.
    const BoardObjectsControl* board = _components._board_objects_control;
    const float face_height = board != nullptr ? board->max_tile_size().z / 2.0F : 0.0F;

    const float spare_height = needed_height - fit._size.y;
    const float lowering = spare_height > least_spare_height ? spare_height * fit._align_vertical_from_top : 0.0F;
    // How far the rectangle's top lies above the middle of the screen, in world units. Subtracting
    // it from the top's world y gives the camera's y; adding the lowering raises the camera, which
    // moves the rectangle down on the screen.
    const float top_above_middle = (screen.y / 2.0F - bands._top) * units_per_pixel;
    camera().node().set_local_position({0.0F, fit._top - top_above_middle + lowering, -distance - face_height});
}

void CameraControl::fit_orthographic(const Node& fit_cube, const Node& camera_reference,
                                     float align_vertical_from_top) {
    // The nodes may be gone by the time the window is resized, so handles are kept, and the repeat
    // does nothing once either is lost.
    _repeat_last_fit = [this, cube = Handle{&fit_cube}, reference = Handle{&camera_reference},
                        align_vertical_from_top] {
        if (cube && reference) {
            fit_orthographic(*cube, *reference, align_vertical_from_top);
        }
    };

    const Quat rotation = camera_reference.local_rotation();
    const Vec3 forward = rotation * Vec3{0.0F, 0.0F, 1.0F};
    // Slides the box's middle along the view direction into the plane through the reference's
    // position. In an orthographic view this changes the depth but not the picture.
    const Vec3 middle =
        fit_cube.position() - forward * glm::dot(fit_cube.position() - camera_reference.position(), forward);

    const Vec3 half = fit_cube.local_scale() / 2.0F;
    const Bounds box{-half, half};
    Vec2 reach{0.0F};
    for (int corner = 0; corner < box_corners; ++corner) {
        // The inverse rotation brings each corner into the camera's axes. The box is centred on
        // zero, so every corner has an opposite one, and the largest positive coordinates are half
        // the extent seen.
        reach = glm::max(reach, Vec2{glm::conjugate(rotation) * box.corner(corner)});
    }

    const UIControllerGame& game_window = *_components._ui_controller_game;
    const float top = game_window._buttons_bar->_top_reserved_in_default_pixels +
                      game_window._ui_metrics_data._top_reserved_in_default_pixels;
    const OrthographicFit view = fit_orthographic_from_rect(
        {._size = reach * 2.0F, ._reserved_top = top, ._align_vertical_from_top = align_vertical_from_top}, middle);
    camera().set_orthographic_size(view._orthographic_size);
    camera().node().set_local_rotation(rotation);
    camera().node().set_local_position(view._center);
}

OrthographicFit CameraControl::fit_orthographic_from_rect(const CameraFit& fit, Vec3 center) const {
    const Vec2 screen = screen_size();
    const Bands bands = bands_of(fit);
    const float units_per_pixel = std::max(fit._size.y / bands._free_height, fit._size.x / screen.x);
    // An orthographic size is half the height of the view. On 1000 by 2000 pixels with a top band
    // of 300, a box of 8 by 12 gives 0.008 units per pixel and a size of 8.
    const float size = units_per_pixel * screen.y / 2.0F;
    const float spare_height = bands._free_height * units_per_pixel - fit._size.y;
    // In that example the centre moves by 6 + 2.4 - 8 = 0.4, which puts the box's top right under
    // the band. Alignment 1 adds the spare 1.6 and brings its bottom to the lower edge.
    center.y += fit._size.y / 2.0F + bands._top * units_per_pixel - size + spare_height * fit._align_vertical_from_top;
    return {size, center};
}

Vec3 CameraControl::convert_canvas_position_to_world(Vec3 canvas_position) const {
    return camera().screen_to_world(canvas_position);
}

float CameraControl::get_distance_from_camera(Vec3 world_position) const {
    return glm::distance(camera().node().position(), world_position);
}

Camera& CameraControl::camera() const {
    return *_components._main_camera;
}

Vec2 CameraControl::screen_size() const {
    // At least one pixel each way, because the fits divide by these numbers.
    return glm::max(Vec2{scene().screen()._size}, 1.0F);
}

CameraControl::Bands CameraControl::bands_of(const CameraFit& fit) const {
    const Vec2 screen = screen_size();
    // The bands scale with the width alone, so a screen twice as wide as the default doubles their
    // heights. The free height is kept at 1 or more, since it is a divisor.
    const float scale = screen.x / ScreenInfo::_screen_default_size_in_pixels.x;
    const float top = fit._reserved_top * scale;
    return {._top = top, ._free_height = std::max(1.0F, screen.y - top - fit._reserved_bottom * scale)};
}

void CameraControl::update_field_of_view() {
    if (_components._features->is_support(Feature::feature_camera_perspective)) {
        const Vec2 screen = screen_size();
        // On a square screen the vertical angle is 42 degrees too; on one twice as tall as wide it
        // is about 75.
        const float half_height = std::tan(glm::radians(horizontal_field_of_view / 2.0F)) * screen.y / screen.x;
        camera().set_field_of_view(2.0F * glm::degrees(std::atan(half_height)));
    }
}

void CameraControl::on_screen_changed() {
    // Has to come before the repeat, because fit_perspective measures what the camera sees.
    update_field_of_view();
    // A copy, since every fit replaces the callback.
    if (const Callback repeat = _repeat_last_fit) {
        repeat();
    }
}

} // namespace tw
