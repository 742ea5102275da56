/*
 * Makes a sprite's colour, or the tint over it, pulse in small steps on the fixed update. Both
 * components give a Pulse its bounds, start it at the top when a new state comes in, then move it
 * on and write its value to the sprite while blinking is on. One shows the value as the colour's
 * saturation, the other as the alpha of a material's tint.
 */
#include "presentation/decoration/effect_blinking_color.h"

#include "core/utilities/tools_colors.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace tw {

void Pulse::restart() {
    _value = _max;
    _sign = -1.0F;
}

void Pulse::advance(float speed) {
    _value += _sign * speed * Seconds{fixed_step_duration}.count();
    // Landing on the bound before turning drops the overshoot: 0.01 falling by 0.02 gives -0.01,
    // which becomes a `_min` of 0 with the sign flipped.
    if (_value < _min) {
        _value = _min;
        _sign = 1.0F;
    } else if (_value > _max) {
        restart();
    }
}

EffectBlinkingColor::EffectBlinkingColor(SpriteRenderer& sprite_renderer, float s_min)
    : _sprite_renderer(sprite_renderer), _saturation{._min = s_min} {}

void EffectBlinkingColor::set_blinking_state(bool is_on, Color color) {
    if (is_on == _is_blincking && color == _blinking_color) {
        return;
    }
    _is_blincking = is_on;
    _sprite_renderer.set_color(color);
    if (is_on) {
        _blinking_color = color;
        // The colour's own saturation is the top of the pulse, so blinking starts from the colour
        // as it was given.
        _saturation._max = ToolsColors::to_hsv(color)._s;
        _saturation.restart();
    }
}

void EffectBlinkingColor::on_fixed_update() {
    if (_is_blincking) {
        _saturation.advance(_blinking_speed);
        _sprite_renderer.set_color(ToolsColors::set_s(_blinking_color, _saturation._value));
    }
}

EffectItemBlinkingColor::EffectItemBlinkingColor(SpriteRenderer& sprite_renderer, float effect_strength_normalized_min,
                                                 float effect_strength_normalized_max)
    : _sprite_renderer(sprite_renderer),
      _effect_strength_normalized{._min = effect_strength_normalized_min, ._max = effect_strength_normalized_max} {
    const std::shared_ptr<Material> shared = sprite_renderer.material();
    // A sprite without a material gets a fresh one, since show_tint() uses the material without a
    // null check.
    sprite_renderer.set_material(shared ? shared->clone() : std::make_shared<Material>(nullptr, Blend::alpha));
}

void EffectItemBlinkingColor::set_blinking_state(bool is_on, Color color) {
    if (is_on == _is_blinking && color == _blinking_color) {
        return;
    }
    _is_blinking = is_on;
    _blinking_color = color;
    _effect_strength_normalized.restart();
    // Off means a strength of 0, and on_fixed_update() then leaves it there.
    show_tint(is_on ? _effect_strength_normalized._value : 0.0F);
}

void EffectItemBlinkingColor::on_fixed_update() {
    if (_is_blinking) {
        _effect_strength_normalized.advance(_blinking_speed);
        show_tint(_effect_strength_normalized._value);
    }
}

void EffectItemBlinkingColor::show_tint(float strength) {
    _sprite_renderer.material()->set_color("_Tint", _blinking_color.with_alpha(strength));
}

} // namespace tw
