#include "ui/widgets/button_events.h"

namespace tw {

void ButtonEvents::on_pointer_down(const PointerEvent& /*event*/) {
    _action_touch_down.emit();
}

void ButtonEvents::on_pointer_enter(const PointerEvent& event) {
    if (event._is_down) {
        _action_touch_down.emit();
    }
}

} // namespace tw
