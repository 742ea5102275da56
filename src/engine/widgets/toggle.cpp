/*
 * Switches the value at once and lets the look follow. on_update() moves _position towards the
 * value, and show() turns it into the mark's alpha and the knob's place.
 */
#include "engine/widgets/toggle.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"

#include <glm/common.hpp>

namespace tw {
namespace {

constexpr Seconds switch_duration{0.14F};

} // namespace

Toggle::Toggle(const ToggleParts& parts) : _parts(parts) {
    // show() uses the mark's CanvasGroup without a check, so it must exist before the first call.
    if (_parts._mark != nullptr && _parts._mark->get<CanvasGroup>() == nullptr) {
        _parts._mark->add<CanvasGroup>();
    }
    show(0.0F);
}

void Toggle::set_on(bool is_on) {
    if (is_on != _is_on) {
        set_on_without_notify(is_on);
        _on_value_changed.emit(is_on);
    }
}

void Toggle::set_on_without_notify(bool is_on) {
    _is_on = is_on;
    // An inactive toggle takes its final look directly; an active one is left to slide in
    // on_update().
    if (!is_active_and_enabled()) {
        show(is_on ? 1.0F : 0.0F);
    }
}

void Toggle::on_pointer_click(const PointerEvent& /*event*/) {
    if (is_usable()) {
        set_on(!_is_on);
    }
}

void Toggle::on_enable() {
    Selectable::on_enable();
    show(_is_on ? 1.0F : 0.0F);
}

void Toggle::on_update() {
    Selectable::on_update();
    const float step = frame_seconds / switch_duration;
    show(clamp01(_position + (_is_on ? step : -step)));
}

void Toggle::show(float position) {
    _position = position;
    // Eases both ends: position 0.25 becomes 0.15625, which puts a knob with a travel of 20 at
    // -13.75.
    const float eased = glm::smoothstep(0.0F, 1.0F, position);
    if (_parts._mark != nullptr) {
        _parts._mark->get<CanvasGroup>()->set_alpha(eased);
    }
    if (_parts._knob != nullptr) {
        const float x = mix(-_parts._knob_travel, _parts._knob_travel, eased);
        _parts._knob->set_anchored_position({x, _parts._knob->anchored_position().y});
    }
}

} // namespace tw
