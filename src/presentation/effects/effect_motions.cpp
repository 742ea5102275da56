/*
 * Gives effects their movement by starting tweens when vfx_start() is called. Both components read
 * the event from the particle control, which therefore has to hold it by then.
 */
#include "presentation/effects/effect_motions.h"

#include "board/building/board_geometry.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tw {
RocketsVFXControl::RocketsVFXControl(const VFXParticleControl& control, Node& rocket_top, Node& rocket_bottom,
                                     float speed, Seconds duration)
    : _vfx_particle_control(control),
      _rocket_top(rocket_top),
      _rocket_bottom(rocket_bottom),
      _speed(speed),
      _duration(duration) {}

void RocketsVFXControl::vfx_start() {
    const auto* rockets = std::get_if<EventRockets>(&_vfx_particle_control.event());
    if (rockets != nullptr && rockets->_is_horizontal) {
        // A quarter turn lays the local y axis along the row, so the same two tweens serve rows
        // and columns.
        node().set_local_euler({0.0F, 0.0F, 90.0F});
    }
    // At 10 cells a second for 0.5 seconds, each rocket gets a reach of 5 tile pitches.
    const float reach = _speed * tile_pitch * _duration.count();
    tween::move_local_y(_rocket_top, reach, _duration).on_complete([this] { node().destroy(); });
    tween::move_local_y(_rocket_bottom, -reach, _duration);
}

void MovingVFXControl::vfx_start() {
    const VFXEvent& event = common_part(_vfx_particle_control.event());
    // The event needs two positions, a start and an end; at() throws if one is missing.
    node().set_position(event._positions.at(0));
    tween::move(node(), event._positions.at(1), event._duration);
}

} // namespace tw
