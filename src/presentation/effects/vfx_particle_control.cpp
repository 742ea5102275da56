/*
 * Prepares a spawned effect from its event. init() keeps a copy of the event, colours the emitters
 * and lights, sets off a motion component if the node has one, and may schedule the node's
 * removal.
 */
#include "presentation/effects/vfx_particle_control.h"

#include "core/utilities/tools_colors.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "presentation/effects/vfx_external_data.h"

namespace tw {

const VFXEvent& common_part(const AnyVFXEvent& event) {
    // Each alternative binds to the common type by reference, so nothing is copied. The result
    // points into `event` and must not outlive it.
    return std::visit([](const VFXEvent& common) -> const VFXEvent& { return common; }, event);
}

VFXParticleControl::VFXParticleControl(std::vector<ParticleSystem*> particle_system_list,
                                       std::vector<Light*> lights_list)
    : _particle_system_list(std::move(particle_system_list)), _lights_list(std::move(lights_list)) {}

void VFXParticleControl::init(Seconds duration, Color color, const VFXExternalData& data, const AnyVFXEvent& event) {
    // Stored first, since vfx_start() below reads it back through event().
    _vfx_event_arguments = event;
    // Without emitters in the list, the lights keep their colour too.
    if (data._replace_base_color && !_particle_system_list.empty()) {
        if (data._use_random_color) {
            // Drawn once, so that emitters and lights share the same random colour.
            color = ToolsColors::generate(random(), 0.0F, 1.0F, 0.3F, 1.0F, 0.6F, 1.0F);
        }
        for (ParticleSystem* emitter : _particle_system_list) {
            emitter->set_start_color(color);
        }
        for (Light* light : _lights_list) {
            light->set_color(color);
        }
    }
    if (auto* motion = node().get<VFXStart>()) {
        motion->vfx_start();
    }
    if (data._destroy_when_done) {
        tween::after(*this, std::max(duration, Seconds{0}), [this] { node().destroy(); });
    }
}

} // namespace tw
