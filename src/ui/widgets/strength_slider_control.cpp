/*
 * Shows a strength as text, bar length and colour together, and shakes the bar when the visible
 * percentage changes.
 */
#include "ui/widgets/strength_slider_control.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"

#include <cmath>

namespace tw {
namespace {

constexpr Seconds update_shake_duration{0.6F};
constexpr Shake update_shake{._vibrato = 30, ._is_fading_out = false};

} // namespace

std::string strength_for_ui_format(float strength) {
    return fmt::format("{:.0f} %", std::floor(strength * 100.0F));
}

void StrengthSliderControl::show(bool is_show) {
    _strength_slider->node().set_active(is_show);
}

bool StrengthSliderControl::update(float value) {
    const std::string text = strength_for_ui_format(value);
    // Compares the rounded text, not the number: going from 0.501 to 0.509 stays at "50 %" and
    // causes no shake.
    const bool has_changed = text != _strength_text->text();
    if (has_changed) {
        // Ends a shake still running, so that the new one starts from the resting rotation.
        tween::complete(_strength_slider->node());
        tween::shake_rotation(_strength_slider->node(), update_shake, update_shake_duration);
    }
    _strength_text->set_text(text);
    _strength_slider->set_value(value);
    _strength_slider_image->set_color(mix(_color_min, _color_max, clamp01(value)));
    return has_changed;
}

} // namespace tw
