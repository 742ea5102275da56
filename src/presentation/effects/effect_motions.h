#pragma once

#include "presentation/effects/vfx_particle_control.h"

namespace tw {

/// Sends two rockets apart along a column, or a row, and removes the effect when they have flown.
class RocketsVFXControl final : public Component, public VFXStart {
public:
    /// `speed` is in cells a second.
    RocketsVFXControl(const VFXParticleControl& control, Node& rocket_top, Node& rocket_bottom, float speed,
                      Seconds duration);

    void vfx_start() override;

private:
    const VFXParticleControl& _vfx_particle_control;
    Node& _rocket_top;
    Node& _rocket_bottom;
    float _speed;
    Seconds _duration;
};

/// Carries the effect from its event's first position to the second.
class MovingVFXControl final : public Component, public VFXStart {
public:
    explicit MovingVFXControl(const VFXParticleControl& control) : _vfx_particle_control(control) {}

    void vfx_start() override;

private:
    const VFXParticleControl& _vfx_particle_control;
};

} // namespace tw
