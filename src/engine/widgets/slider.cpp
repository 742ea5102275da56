/*
 * Turns a pointer position along the track into a value and shows it through the anchors of the
 * fill and handle. Taps and drags go through follow() to set_value(), which signals only if the
 * value differs after rounding and clamping.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace tw {

Slider::Slider(const SliderDefinition& definition) : _definition(definition) {
    set_value_without_notify(definition._min);
}

void Slider::set_value(float value) {
    const float previous = _value;
    set_value_without_notify(value);
    if (_value != previous) {
        _on_value_changed.emit(_value);
    }
}

void Slider::set_value_without_notify(float value) {
    const float wanted = _definition._is_whole_numbers ? static_cast<float>(round_to_int(value)) : value;
    // With ends 0 and 10, 12.4 is cut to 10. If _max lies below _min the result is _min, a case
    // that std::clamp does not allow.
    _value = std::isnan(wanted) ? _definition._min : std::max(_definition._min, std::min(wanted, _definition._max));
    const float x = normalized_value();
    if (RectTransform* fill = _definition._fill) {
        fill->set_anchors(fill->anchor_min(), {x, fill->anchor_max().y});
    }
    if (RectTransform* handle = _definition._handle) {
        handle->set_anchors({x, handle->anchor_min().y}, {x, handle->anchor_max().y});
    }
}

void Slider::set_range(float min, float max) {
    _definition._min = min;
    _definition._max = max;
    // Places the parts anew even if the value stays: 5 moves from 0.5 to 0.25 when the range 0 to
    // 10 becomes 0 to 20. No signal is sent.
    set_value_without_notify(_value);
}

float Slider::normalized_value() const {
    const float range = _definition._max - _definition._min;
    return range > 0.0F ? (_value - _definition._min) / range : 0.0F;
}

void Slider::on_pointer_click(const PointerEvent& event) {
    follow(event._position);
}

bool Slider::on_begin_drag(const PointerEvent& event) {
    const Vec2 moved = event._position - event._press_position;
    return is_usable() && (std::abs(moved.x) >= std::abs(moved.y) || node().get_in_parents<ScrollView>() == nullptr);
}

void Slider::on_drag(const PointerEvent& event) {
    follow(event._position);
}

void Slider::follow(Vec2 screen_point) {
    const RectTransform* track = _definition._handle != nullptr ? _definition._handle->parent_rect() : &rect();
    if (!is_usable() || track == nullptr || track->size().x <= 0.0F) {
        return;
    }
    // Subtracting the left edge makes x start at 0 there: 50 along a width of 200 gives 0.25.
    const float x = track->node().inverse_transform_point({screen_point, 0.0F}).x - track->rect()._min.x;
    set_value(mix(_definition._min, _definition._max, x / track->size().x));
}

} // namespace tw
