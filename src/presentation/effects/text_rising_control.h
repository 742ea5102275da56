#pragma once

#include "engine/scene/component.h"

namespace tw {

class Text;
class VFXParticleControl;

/// Shows the text of an EventRisingText from when its effect becomes active: it rises or shakes, fades, and goes.
class TextRisingControl final : public Component {
public:
    /// The text is on a child node.
    TextRisingControl(const VFXParticleControl& control, Text& text)
        : _vfx_particle_control(control), _text_component(text) {}

private:
    void on_awake() override;

    const VFXParticleControl& _vfx_particle_control;
    Text& _text_component;
};

} // namespace tw
