/*
 * Changes the landscape and the ambient effect together, by passing each call on to their two
 * controllers. Whether scenery counts as showing is decided by the landscape alone.
 */
#include "presentation/scenery/game_background_controller.h"

#include "presentation/scenery/ambient_effects.h"
#include "presentation/scenery/game_background_animation_controller.h"

namespace tw {

GameBackgroundController::GameBackgroundController(GameBackgroundAnimationController& animation_controller,
                                                   GameBackgroundAmbientEffects& ambient_effects)
    : _game_background_animation_controller(animation_controller), _game_background_ambient_effects(ambient_effects) {}

void GameBackgroundController::refresh(bool is_game_background) {
    // Needed first, because animation_start() returns at once while a landscape runs and the old
    // one would stay.
    stop();
    _game_background_animation_controller.animation_start(is_game_background);
    _game_background_ambient_effects.refresh();
}

void GameBackgroundController::show(bool is_game_background) {
    if (is_stopped()) {
        refresh(is_game_background);
    }
}

void GameBackgroundController::stop() {
    // The ambient effect is left on; the next refresh() replaces it.
    _game_background_animation_controller.animation_stop();
}

bool GameBackgroundController::is_stopped() const {
    return _game_background_animation_controller.animation_is_stopped();
}

} // namespace tw
