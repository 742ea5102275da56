/*
 * Picks a background at random, starts it and forwards speed changes to it while it runs. The
 * pointer to the current background doubles as the running state, so without one the speed calls
 * do nothing. The speeds that the background answers are kept here too, since the next one drawn
 * starts from the saved value.
 */
#include "presentation/scenery/game_background_animation_controller.h"

#include "engine/random.h"
#include "presentation/scenery/game_background_animation.h"

namespace tw {

GameBackgroundAnimationController::GameBackgroundAnimationController(
    std::vector<GameBackgroundAnimation*> background_animations, Seconds duration_base_min, Seconds duration_base_max)
    : _background_animations(std::move(background_animations)),
      _duration_base_min(duration_base_min),
      _duration_base_max(duration_base_max) {}

void GameBackgroundAnimationController::animation_start(bool is_game_background) {
    if (_background_animations.empty() || !animation_is_stopped()) {
        return;
    }
    const int index = random().range(0, static_cast<int>(_background_animations.size()));
    _animation_current_control = _background_animations[static_cast<std::size_t>(index)];
    _animation_current_control->animation_start(_animation_speed_normalized_last, _duration_base_min,
                                                _duration_base_max, is_game_background);
}

void GameBackgroundAnimationController::animation_stop() {
    // The pointer is cleared along with the stop, which makes a second stop harmless and lets
    // animation_start() draw again.
    if (GameBackgroundAnimation* running = std::exchange(_animation_current_control, nullptr)) {
        running->animation_stop();
    }
}

void GameBackgroundAnimationController::animation_speed_update(Vec2 normalized_speed_change) {
    if (!animation_is_stopped()) {
        _animation_speed_normalized_momentary =
            _animation_current_control->animation_speed_update(normalized_speed_change).x;
    }
}

void GameBackgroundAnimationController::animation_speed_update_exact(Vec2 speed_exact) {
    if (!animation_is_stopped()) {
        // Passing true has each layer's offset corrected for the new speed; drags go through the
        // other path, without that correction.
        _animation_speed_normalized_momentary =
            _animation_current_control->animation_speed_update_exact(speed_exact, true).x;
    }
}

void GameBackgroundAnimationController::animation_speed_save_current() {
    if (!animation_is_stopped()) {
        // Both copies must be saved: the running background measures its next drag from its own,
        // and the next background is started with the one here.
        _animation_current_control->animation_speed_save_current();
        _animation_speed_normalized_last = _animation_speed_normalized_momentary;
    }
}

} // namespace tw
