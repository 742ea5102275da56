#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

namespace tw {

class SpriteRenderer;

/// A value that runs to and fro between two bounds.
struct Pulse {
    /// From the top, falling.
    void restart();
    /// Moves on by one fixed step at `speed` a second, and turns at a bound.
    void advance(float speed);

    float _min = 0.0F;
    float _max = 1.0F;
    float _value = 0.0F;
    float _sign = -1.0F;
};

/// Lets a sprite's colour pale and come back.
class EffectBlinkingColor final : public Component {
public:
    explicit EffectBlinkingColor(SpriteRenderer& sprite_renderer, float s_min = 0.0F);

    /// Shows the colour, pulsing or steady. The same state and colour again change nothing.
    void set_blinking_state(bool is_on, Color color);

    float _blinking_speed = 1.0F;

private:
    void on_fixed_update() override;

    SpriteRenderer& _sprite_renderer;
    Color _blinking_color = colors::white;
    bool _is_blincking = false;
    Pulse _saturation;
};

/// Lets a tint over a sprite swell and ebb, as the alpha of its shader's "_Tint". The sprite is given a material of
/// its own, so that others which shared it stay as they are.
class EffectItemBlinkingColor final : public Component {
public:
    EffectItemBlinkingColor(SpriteRenderer& sprite_renderer, float effect_strength_normalized_min,
                            float effect_strength_normalized_max);

    /// The same state and colour again change nothing.
    void set_blinking_state(bool is_on, Color color);

    float _blinking_speed = 1.0F;

private:
    void on_fixed_update() override;
    void show_tint(float strength);

    SpriteRenderer& _sprite_renderer;
    Color _blinking_color = colors::white;
    bool _is_blinking = false;
    Pulse _effect_strength_normalized;
};

} // namespace tw
