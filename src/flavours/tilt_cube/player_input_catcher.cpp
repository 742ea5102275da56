/*
 * Turns touches into moves of the most recently registered cube. A touch starts a routine that
 * follows the finger frame by frame; lifting the finger only lowers a flag, and the routine then
 * leaves its loop and releases the move. A touch that cannot be served yet is remembered, and is
 * taken up when the cube lands or its move is done, provided the finger is still down.
 */
#include "flavours/tilt_cube/player_input_catcher.h"

#include "core/components.h"
#include "core/input/screen_info.h"
#include "core/input/touch_controller.h"
#include "core/levels/levels_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "flavours/tilt_cube/common_variables.h"
#include "flavours/tilt_cube/cube_controller.h"
#include "flavours/tilt_cube/sounds_effects.h"

#include <algorithm>

namespace tw {

namespace {

constexpr float default_z = 1.5F;
constexpr float swipe_threshold_in_fingertips = 0.05F;
/// Barely more than half the cube, so that it cannot set out just before it lands.
constexpr float hit_distance_from_center = 0.502F;

} // namespace

PlayerInputCatcher& PlayerInputCatcher::create_instance(const ObjectTemplate& object_template,
                                                        const TiltComponents& tilt) {
    Node& plane = object_template(tilt._components->_main_camera->node());
    plane.set_local_scale({0.0F, 0.0F, default_z});
    auto& catcher = *plane.get<PlayerInputCatcher>();
    catcher._tilt = tilt;
    plane.scene()._on_screen_changed.connect(catcher, [&catcher] { catcher.fit_to_screen(); });
    return catcher;
}

void PlayerInputCatcher::fit_to_screen() {
    const Components& components = *_tilt._components;
    const Vec2 size = components._screen_info->get_screen_size_in_world_units_orthographic(
        1.0F, components._main_camera->orthographic_size());
    node().set_local_scale({size, 1.0F});
}

void PlayerInputCatcher::active_cube_register(bool is_register, CubeController& cube) {
    const Handle<CubeController> handle{&cube};
    if (!is_register) {
        // Erasing a cube that is not listed does nothing, and registering one twice keeps a single
        // entry.
        std::erase(_active_cubes, handle);
    } else if (std::find(_active_cubes.begin(), _active_cubes.end(), handle) == _active_cubes.end()) {
        _active_cubes.push_back(handle);
    }
}

void PlayerInputCatcher::OnTouchUp() {
    _is_movement_indication_can_update = false;
    _is_touching_while_moving = false;
}

void PlayerInputCatcher::handle_touch_down() {
    // A touch during a running gesture is only noted; without one the note is reset, and
    // movement_indication sets it again if the cube is in the air.
    _is_touching_while_moving = _is_movement_indication_active;
    if (_is_movement_indication_active || _active_cubes.empty()) {
        return;
    }
    _cube_moving = _active_cubes.back();
    // After a wait for the landing this is the finger's place at that moment, so a swipe is
    // measured from there and not from the first touch.
    _initial_position_on_screen = _tilt._components->_touch_controller->get_pointer_position();
    _is_movement_indication_can_update = true;
    start_routine(movement_indication());
}

void PlayerInputCatcher::on_movement_done_if_touching_handle() {
    if (_is_touching_while_moving) {
        handle_touch_down();
    }
}

Routine PlayerInputCatcher::movement_indication() {
    if (!is_platform_under()) {
        _is_touching_while_moving = true;
        co_return;
    }
    // Raised first, since the end of a move may ask for a gesture itself.
    _is_movement_indication_active = true;
    _cube_moving->complete_move();

    TiltDirection decided = TiltDirection::stay;
    while (_is_movement_indication_can_update && is_cube_taking_input()) {
        decided = follow_finger(decided);
        co_await next_frame();
    }
    // The cube may have gone during the wait, so the handle is tested again.
    if (_cube_moving) {
        release(decided);
    }
    // Lowered last, so that a touch during the release is noted instead of starting a second
    // routine.
    _is_movement_indication_active = false;
}

TiltDirection PlayerInputCatcher::follow_finger(TiltDirection decided) const {
    const Components& components = *_tilt._components;
    // A twentieth of a fingertip, but at least one pixel: 100 pixels give 5, and 10 give 1 instead
    // of 0.5.
    const float threshold =
        std::max(swipe_threshold_in_fingertips * components._screen_info->fingertip_diameter_in_pixels(), 1.0F);
    const TiltDirection direction = direction_of_swipe(
        components._touch_controller->get_pointer_position() - _initial_position_on_screen, Vec2{threshold});
    if (direction == TiltDirection::stay) {
        // A finger that comes back within the threshold keeps the last direction, so a swipe once
        // decided does not become a tap.
        return decided;
    }
    _cube_moving->arrow_point(world_step(direction, _screen_bottom_right_in_world));
    _cube_moving->arrow_show(true);
    return direction;
}

void PlayerInputCatcher::release(TiltDirection decided) {
    CubeController& cube = *_cube_moving;
    cube.arrow_show(false);
    const bool is_tap = decided == TiltDirection::stay;
    const TiltDirection direction = is_tap ? cube._last_move_direction : decided;
    // Checked again, as the gesture also ends when the cube stops taking input, and the ground may
    // have changed meanwhile. A tap with no last direction to repeat does nothing.
    if (!is_cube_taking_input() || direction == TiltDirection::stay || !is_platform_under()) {
        return;
    }
    cube._last_move_direction = direction;
    _tilt._components->_levels_manager->from_item_touched_callback();
    _tilt._sound_effects->play(SoundsEffects::SoundEffectName::move);
    cube.move(world_step(direction, _screen_bottom_right_in_world), [this] { on_movement_done_if_touching_handle(); });
    (is_tap ? _callback_tap : _callback_swipe).emit();
}

bool PlayerInputCatcher::is_cube_taking_input() const {
    return _cube_moving && std::find(_active_cubes.begin(), _active_cubes.end(), _cube_moving) != _active_cubes.end();
}

bool PlayerInputCatcher::is_platform_under() const {
    const Node& cube = _cube_moving->node();
    // The ray starts inside the cube and runs along the cube's own down, so the cube's layer is
    // left out; triggers, such as the detectors of loot, could otherwise be hit before the
    // platform.
    const auto hit = scene().system<Physics>().raycast({cube.position(), cube.rotation() * Vec3{0.0F, -1.0F, 0.0F}},
                                                       {._max_distance = hit_distance_from_center,
                                                        ._layers = ~layer_mask(CommonVariables::_layer_player_cube),
                                                        ._hits_triggers = false});
    return hit && hit->_collider->tag() == CommonVariables::_tag_platform;
}

} // namespace tw
