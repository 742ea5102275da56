/*
 * Sizes a particle emitter to the view, draws its start colours and switches its node on or off,
 * with a second class choosing which effect does so. A refresh hides the effect on show, draws
 * another index and runs that effect's init(), which fits the emitter and sets the colours before
 * it activates the node.
 */
#include "presentation/scenery/ambient_effects.h"

#include "core/utilities/tools_colors.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "presentation/scenery/view_anchor.h"

namespace tw {

AmbientEffect::AmbientEffect(const ViewAnchor& view, ParticleSystem& particle_system,
                             const AmbientEffectDefinition& definition)
    : _view(view), _particle_system(particle_system), _definition(definition) {
    // Emission area and place are fractions of the view, so a new screen size makes both stale
    // until they are computed again.
    scene()._on_screen_changed.connect(*this, [this] { fit_emitter(); });
}

void AmbientEffect::init() {
    fit_emitter();
    if (_definition._start_color_two_random) {
        const Color first = random_color_for_start();
        _particle_system.definition()._colors = {first, random_color_for_start()};
    }
    if (_definition._start_color_one_random) {
        _particle_system.set_start_color(random_color_for_start());
    }
    node().set_active(true);
}

void AmbientEffect::hide() {
    node().set_active(false);
}

Color AmbientEffect::random_color_for_start() const {
    return ToolsColors::generate(random(), 0.0F, 1.0F, 0.7F, 1.0F, 0.8F, 1.0F);
}

void AmbientEffect::fit_emitter() {
    const Vec3 screen{_view.size(), 1.0F};
    _particle_system.definition()._shape_scale = screen * _definition._emission_screen_portion;
    _particle_system.definition()._shape_position = screen * _definition._emission_screen_position;
}

void GameBackgroundAmbientEffects::refresh() {
    if (_ambient_effect_list.empty()) {
        return;
    }
    hide();
    // The upper bound is exclusive, and the effect just hidden stays in the draw, so it can come
    // up again.
    const int index = random().range(0, static_cast<int>(_ambient_effect_list.size()));
    _current_ambient_effect = _ambient_effect_list[static_cast<std::size_t>(index)];
    _current_ambient_effect->init();
}

void GameBackgroundAmbientEffects::hide() {
    if (AmbientEffect* showing = std::exchange(_current_ambient_effect, nullptr)) {
        showing->hide();
    }
}

} // namespace tw
