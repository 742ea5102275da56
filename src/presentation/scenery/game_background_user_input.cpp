/*
 * Turns touches on an unseen surface into speeds for the background animation. Each touch starts a
 * routine that runs until the release clears _is_being_adjusted_now. Meanwhile it passes the drag
 * to the animation controller, and at the end it treats the touch as a drag if the finger strayed
 * sideways, or else as a tap. Two quick taps set the next preset speed.
 */
#include "presentation/scenery/game_background_user_input.h"

#include "core/components.h"
#include "core/input/screen_info.h"
#include "core/input/touch_controller.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "presentation/camera/camera_control.h"
#include "presentation/scenery/game_background_animation_controller.h"

#include <array>
#include <cmath>

namespace tw {
namespace {

constexpr Vec3 offset_from_base{0.0F, 0.0F, 1.0F};
/// Enough for the menu, before any board has placed the camera.
constexpr Vec3 first_size{100.0F, 100.0F, 0.01F};
constexpr Duration max_interval_between_touches_to_detect_double_tap = 1500ms;
constexpr std::array preset_speed_list{0.0F, 1.0F, 0.0F, -1.0F};
constexpr float drag_threshold_in_fingertips = 1.0F / 20.0F;

} // namespace

GameBackgroundUserInput::GameBackgroundUserInput(Components& components, GameBackgroundAnimationController& animations,
                                                 const BackgroundTouchDefinition& definition)
    : _components(components),
      _animations(animations),
      _definition(definition),
      _box_collider(node().add<BoxCollider>(first_size)) {
    node().set_position(offset_from_base);
}

void GameBackgroundUserInput::OnTouchDown() {
    _is_being_adjusted_now = true;
    start_routine(follow_finger());
}

Routine GameBackgroundUserInput::follow_finger() {
    const Vec2 start = _components._touch_controller->get_pointer_position();
    const Vec2 screen = _components._screen_info->get_screen_size_in_pixels();
    // With a fingertip of 100 pixels, more than 5 pixels sideways make a drag; vertical movement
    // does not count.
    const float threshold = _components._screen_info->fingertip_diameter_in_pixels() * drag_threshold_in_fingertips;
    bool has_moved = false;
    int frames = 0;

    co_await next_frame();
    while (_is_being_adjusted_now) {
        const Vec2 drag = _components._touch_controller->get_pointer_position() - start;
        // Latched, so a finger that comes back to its start still ends as a drag.
        has_moved = has_moved || std::abs(drag.x) > threshold;
        // The count must exceed the setting: 0 updates each frame, 2 every third.
        if (++frames > _definition._update_every_amount_of_frames) {
            _animations.animation_speed_update(drag * _definition._touching_speed / screen);
            frames = 0;
        }
        co_await next_frame();
    }

    if (has_moved) {
        _tap_only_counter = 0;
        _animations.animation_speed_save_current();
    } else {
        count_tap();
    }
}

void GameBackgroundUserInput::count_tap() {
    const DateTime now = clock().now();
    const Duration since_last = now - std::exchange(_tap_only_time_of_the_last, now);
    // Taps are timed from release to release. A late tap keeps its count and can open a new pair:
    // with taps at 0, 2 and 3 seconds, the third one fires.
    if (++_tap_only_counter >= 2 && since_last < max_interval_between_touches_to_detect_double_tap) {
        _animations.animation_speed_update_exact({preset_speed_get(), 0.0F});
        _animations.animation_speed_save_current();
        _tap_only_counter = 0;
    }
}

void GameBackgroundUserInput::update_size_and_position() {
    const ScreenInfo& screen = *_components._screen_info;
    node().set_position(screen.get_screen_center_in_world(screen.get_default_screen_distance_from_board_in_z_axis()) +
                        offset_from_base);
    // Needs the position set above, and the size below needs this distance, so the order matters.
    const float distance = _components._camera_control->get_distance_from_camera(node().position());
    _box_collider.set_size({screen.get_screen_size_in_world_units(distance), _box_collider.size().z});
    preset_speed_reset();
}

float GameBackgroundUserInput::preset_speed_get() {
    // The exchange yields the index before the step, so after a reset the calls give 0, 1, 0, -1
    // and then 0 again.
    return preset_speed_list[std::exchange(_preset_speed_index, (_preset_speed_index + 1) % preset_speed_list.size())];
}

} // namespace tw
