#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace tw {

class GameBackgroundAnimation;

/// Runs one of the backgrounds at a time, and carries the speed that the player left from one to the next.
class GameBackgroundAnimationController final : public Component {
public:
    /// The durations bound the time that the nearest layer takes for one picture's width at speed 1.
    GameBackgroundAnimationController(std::vector<GameBackgroundAnimation*> background_animations,
                                      Seconds duration_base_min, Seconds duration_base_max);

    /// Does nothing while one runs.
    void animation_start(bool is_game_background);
    void animation_stop();
    [[nodiscard]] bool animation_is_stopped() const { return _animation_current_control == nullptr; }
    /// Null while none runs.
    [[nodiscard]] GameBackgroundAnimation* current() const { return _animation_current_control; }

    void animation_speed_update(Vec2 normalized_speed_change);
    /// The pictures go on from where they are.
    void animation_speed_update_exact(Vec2 speed_exact);
    void animation_speed_save_current();
    [[nodiscard]] float saved_speed() const { return _animation_speed_normalized_last; }

private:
    std::vector<GameBackgroundAnimation*> _background_animations;
    Seconds _duration_base_min;
    Seconds _duration_base_max;
    GameBackgroundAnimation* _animation_current_control = nullptr;
    float _animation_speed_normalized_momentary = 1.0F;
    float _animation_speed_normalized_last = 1.0F;
};

} // namespace tw
