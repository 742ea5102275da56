/*
 * Polls the emitters on and below a node and, when none is alive, destroys or deactivates the
 * listed nodes and then its own.
 */
#include "presentation/effects/effect_auto_destruct.h"

#include "engine/render/particle_system.h"

#include <algorithm>

namespace tw {
namespace {

constexpr Seconds check_interval = 0.5s;

} // namespace

void EffectAutoDestruct::on_enable() {
    if (node().get<ParticleSystem>() != nullptr) {
        start_routine(remove_when_spent());
    }
}

Routine EffectAutoDestruct::remove_when_spent() {
    do {
        // Waiting before the first check gives the emitters time to start.
        co_await wait(check_interval);
    } while (std::ranges::any_of(node().get_all_in_children<ParticleSystem>(), &ParticleSystem::is_alive));

    for (const Handle<Node>& other : _game_object_to_destroy_list) {
        if (other) {
            remove(*other);
        }
    }
    // Its own node goes last, because the list walked above belongs to this component.
    remove(node());
}

void EffectAutoDestruct::remove(Node& spent) const {
    if (OnlyDeactivate) {
        spent.set_active(false);
    } else {
        spent.destroy();
    }
}

} // namespace tw
