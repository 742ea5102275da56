#pragma once

#include "core/input/touchable_object.h"
#include "engine/scene/node.h"
#include "engine/signal.h"
#include "flavours/tilt_cube/tilt_components.h"
#include "flavours/tilt_cube/tilt_direction.h"

#include <vector>

namespace tw {

class CubeController;

/// An unseen plane in front of the camera that takes every touch on the level. A diagonal swipe moves the cube one
/// cell, a tap repeats its last move, and a touch on a cube in the air waits for the landing.
class PlayerInputCatcher final : public Component, public TouchableObject {
public:
    /// Makes the plane as a child of the main camera. It has no extent until a level fits it.
    static PlayerInputCatcher& create_instance(const ObjectTemplate& object_template, const TiltComponents& tilt);

    void fit_to_screen();
    void screen_bottom_right_in_world_set(Vec3 step) { _screen_bottom_right_in_world = step; }
    void active_cube_register(bool is_register, CubeController& cube);
    void cube_fall_on_platform() { on_movement_done_if_touching_handle(); }

    void OnTouchDown() override { handle_touch_down(); }
    void OnTouchUp() override;
    [[nodiscard]] bool is_blocking_input() const override { return false; }

    /// A swipe, or a repeating tap, has started a move.
    Signal<> _callback_swipe;
    Signal<> _callback_tap;

private:
    void handle_touch_down();
    void on_movement_done_if_touching_handle();
    Routine movement_indication();
    /// Shows the arrow for the swipe so far, and answers its direction; `decided` where it has none.
    [[nodiscard]] TiltDirection follow_finger(TiltDirection decided) const;
    void release(TiltDirection decided);
    /// Neither a dying cube nor one that has reached its target does.
    [[nodiscard]] bool is_cube_taking_input() const;
    [[nodiscard]] bool is_platform_under() const;

    TiltComponents _tilt;
    std::vector<Handle<CubeController>> _active_cubes;
    Vec3 _screen_bottom_right_in_world{0.0F, 0.0F, -1.0F};
    Handle<CubeController> _cube_moving;
    /// A touch came during a gesture, or while the cube was in the air.
    bool _is_touching_while_moving = false;
    bool _is_movement_indication_active = false;
    /// The finger is still down.
    bool _is_movement_indication_can_update = false;
    Vec2 _initial_position_on_screen{0.0F};
};

} // namespace tw
