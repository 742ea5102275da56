/*
 * Passes a click on as a signal while the button is usable, and sets how far it shrinks when
 * pressed.
 */
#include "engine/widgets/button.h"

namespace tw {
namespace {

constexpr float button_pressed_scale = 0.94F;

} // namespace

Button::Button() {
    _pressed_scale = button_pressed_scale;
}

void Button::on_pointer_click(const PointerEvent& /*event*/) {
    if (is_usable()) {
        _on_click.emit();
    }
}

} // namespace tw
