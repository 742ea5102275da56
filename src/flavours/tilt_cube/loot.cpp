/*
 * Switches a piece of loot between its mesh and its catch effect, and animates the mesh while it
 * shows. The pose is computed afresh from the scene's time and two random offsets drawn on
 * enabling, so no error builds up from frame to frame.
 */
#include "flavours/tilt_cube/loot.h"

#include "engine/physics/box_collider.h"
#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

#include <cmath>

namespace tw {

namespace {

/// In radians a second.
constexpr float spin_speed = 1.6F;
/// How much the spin slows while the broad side shows; 0.5 would halt it.
constexpr float lingering = 0.44F;
constexpr float bobs_per_second = 0.45F;
constexpr float bob_height = 0.05F;

} // namespace

AreaDetector::AreaDetector(BoxCollider& volume) {
    volume.set_trigger(true);
    volume._on_trigger_enter.connect(*this, [this](BoxCollider& entering) {
        // Tested on each entry, so the callback may be set or changed after construction.
        if (enter_callback) {
            enter_callback(node(), entering.node());
        }
    });
}

void Loot::show(bool is_show) const {
    _definition._star_game_object->set_active(is_show);
    _definition._loot_effect->set_active(!is_show);
}

bool Loot::is_shown() const {
    return _definition._star_game_object->is_active_in_hierarchy();
}

void Loot::on_enable() {
    _offset_rotating = pi * random().value();
    _offset_bobbing = random().value();
}

void Loot::on_update() {
    if (!is_shown()) {
        return;
    }
    const float time = shader_time(scene());
    Node& mesh = _definition._mesh_renderer->node();
    const float turn = time * spin_speed + _offset_rotating;
    // The rate is 1 - 0.88 cos(2 turn) times the spin speed: a factor of 0.12 at turn 0, and of
    // 1.88 a quarter turn later.
    mesh.set_local_euler({0.0F, glm::degrees(turn - lingering * std::sin(2.0F * turn)), 0.0F});
    mesh.set_local_position(
        {0.0F, bob_height * std::sin(2.0F * pi * (time * bobs_per_second + _offset_bobbing)), 0.0F});
}

} // namespace tw
