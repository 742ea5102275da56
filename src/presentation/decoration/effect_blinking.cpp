/*
 * Moves the alpha of a sprite, image or text a step each update, jumping back to the other end of
 * its range when it runs out.
 */
#include "presentation/decoration/effect_blinking.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

namespace tw {

void AlphaBlinking::set_minimum_value(float value) {
    _minimum_value = std::clamp(value, 0.0F, opaque);
    _interval_range = opaque - _minimum_value;
}

template <class Colored>
void AlphaBlinking::blink() {
    if (auto* colored = node().get<Colored>()) {
        colored->set_color(colored->color().with_alpha(next_alpha(colored->color().a)));
    }
}

float AlphaBlinking::next_alpha(float alpha) const {
    // With the minimum at opaque there is nothing to blink, and fmod by zero would give no number.
    if (_interval_range <= 0.0F) {
        return 1.0F;
    }
    const float step = _blinking_speed * frame_seconds.count();
    const float above_minimum = alpha * opaque - _minimum_value;
    // Falling adds the range less the step, which keeps fmod's input positive: 10 above the
    // minimum in a range of 200, a step of 15 leads to 195.
    const float moved = above_minimum + (_slope == Slope::rising ? step : _interval_range - step);
    return (_minimum_value + std::fmod(moved, _interval_range)) / opaque;
}

void EffectBlinking::on_update() {
    blink<SpriteRenderer>();
}

void EffectBlinkingImage::on_update() {
    blink<Image>();
}

void EffectBlinkingText::on_update() {
    blink<Text>();
}

} // namespace tw
