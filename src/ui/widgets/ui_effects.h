#pragma once

#include "engine/scene/component.h"

namespace tw {

class Button;

/// Shakes a button whenever it is clicked.
class UIEffectOnClick final : public Component {
public:
    explicit UIEffectOnClick(Button& button);
};

namespace UIEffects {

inline constexpr Seconds _window_shake_duration{1.0F};
inline constexpr float _window_shake_strength = 20.0F;
inline constexpr int _window_shake_vibrato = 120;
inline constexpr float _window_shake_randomness = 90.0F;
inline constexpr bool _window_shake_snapping = true;

/// Completes the node's tweens first, so that shakes never add up to a drift.
void window_shake(Node& node, Seconds duration = _window_shake_duration, float strength = _window_shake_strength,
                  int vibrato = _window_shake_vibrato, float randomness = _window_shake_randomness,
                  bool snapping = _window_shake_snapping);

} // namespace UIEffects
} // namespace tw
