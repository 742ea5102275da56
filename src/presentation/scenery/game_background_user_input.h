#pragma once

#include "core/input/touchable_object.h"
#include "engine/scene/component.h"

namespace tw {

class BoxCollider;
class GameBackgroundAnimationController;
struct Components;

struct BackgroundTouchDefinition {
    /// The frames of a drag between two changes of speed.
    int _update_every_amount_of_frames = 0;
    /// The change of speed for a drag across the whole screen.
    float _touching_speed = 1.0F;
};

/// An unseen surface behind the board, by which the player pushes the scenery: a sideways drag changes its speed,
/// and a double tap steps through stopped, forwards, stopped and backwards.
class GameBackgroundUserInput final : public Component, public TouchableObject {
public:
    GameBackgroundUserInput(Components& components, GameBackgroundAnimationController& animations,
                            const BackgroundTouchDefinition& definition);

    void OnTouchDown() override;
    void OnTouchUp() override { _is_being_adjusted_now = false; }
    [[nodiscard]] bool is_blocking_input() const override { return true; }

    /// Covers the view again after the camera has moved.
    void update_size_and_position();
    /// Each call answers the next.
    float preset_speed_get();
    void preset_speed_reset() { _preset_speed_index = 0; }

private:
    Routine follow_finger();
    void count_tap();

    Components& _components;
    GameBackgroundAnimationController& _animations;
    BackgroundTouchDefinition _definition;
    BoxCollider& _box_collider;
    bool _is_being_adjusted_now = false;
    DateTime _tap_only_time_of_the_last;
    int _tap_only_counter = 0;
    std::size_t _preset_speed_index = 0;
};

} // namespace tw
