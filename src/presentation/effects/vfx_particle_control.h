#pragma once

#include "core/events/vfx_events.h"
#include "engine/scene/component.h"

#include <optional>
#include <variant>
#include <vector>

namespace tw {

class Light;
class ParticleSystem;
struct VFXExternalData;

/// Any record that asks for an effect, with the fields that only some have.
using AnyVFXEvent = std::variant<VFXEvent, EventRockets, EventRisingText>;

[[nodiscard]] const VFXEvent& common_part(const AnyVFXEvent& event);

/// A component that sets its effect in motion once that has been told of its event.
class VFXStart {
public:
    virtual ~VFXStart() = default;

    virtual void vfx_start() = 0;
};

/// On the root of every effect: colours it, starts its motion, and keeps the event for its other components.
class VFXParticleControl final : public Component {
public:
    /// These are what takes the event's colour.
    VFXParticleControl(std::vector<ParticleSystem*> particle_system_list, std::vector<Light*> lights_list);

    void init(Seconds duration, Color color, const VFXExternalData& data, const AnyVFXEvent& event);
    /// Only after init().
    [[nodiscard]] const AnyVFXEvent& event() const { return _vfx_event_arguments.value(); }

private:
    std::vector<ParticleSystem*> _particle_system_list;
    std::vector<Light*> _lights_list;
    std::optional<AnyVFXEvent> _vfx_event_arguments;
};

} // namespace tw
