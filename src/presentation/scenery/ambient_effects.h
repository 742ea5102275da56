#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace tw {

class ParticleSystem;
class ViewAnchor;

struct AmbientEffectDefinition {
    /// Each showing draws two colours to mix, or one; the one wins.
    bool _start_color_two_random = false;
    bool _start_color_one_random = false;
    /// The emitter's half size and its place, with x and y as fractions of the screen.
    Vec3 _emission_screen_portion{0.5F, 0.5F, 0.0F};
    Vec3 _emission_screen_position{0.0F};
};

/// Particles that drift over the scenery: petals, snow, motes of light. Its node is active only while it shows.
class AmbientEffect final : public Component {
public:
    AmbientEffect(const ViewAnchor& view, ParticleSystem& particle_system, const AmbientEffectDefinition& definition);

    void init();
    void hide();
    [[nodiscard]] Color random_color_for_start() const;

private:
    void fit_emitter();

    const ViewAnchor& _view;
    ParticleSystem& _particle_system;
    AmbientEffectDefinition _definition;
};

/// Shows one of the ambient effects at a time.
class GameBackgroundAmbientEffects final : public Component {
public:
    explicit GameBackgroundAmbientEffects(std::vector<AmbientEffect*> ambient_effect_list)
        : _ambient_effect_list(std::move(ambient_effect_list)) {}

    /// Changes to one that is drawn at random.
    void refresh();
    void hide();

private:
    std::vector<AmbientEffect*> _ambient_effect_list;
    AmbientEffect* _current_ambient_effect = nullptr;
};

} // namespace tw
