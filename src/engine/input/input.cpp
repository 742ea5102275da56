/*
 * Queues events and delivers them in order in the input phase, updating the pointer's state before
 * any listener hears of them.
 */
#include "engine/input/input.h"

namespace tw {

void Input::push(InputEvent event) {
    _pending.push_back(std::move(event));
}

void Input::on_phase(Phase phase) {
    if (phase != Phase::input) {
        return;
    }
    // Emptying the queue first leaves events pushed during delivery to the next input phase.
    for (const InputEvent& event : std::exchange(_pending, {})) {
        deliver(event);
    }
}

void Input::deliver(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        _pointer_position = pointer->_position;
        // A move keeps the pressed state.
        if (pointer->_edge != PointerEdge::move) {
            _is_pointer_down = pointer->_edge == PointerEdge::down;
        }
    }
    const auto* key = std::get_if<KeyInput>(&event);
    if (key != nullptr && _key_filter && _key_filter(key->_key)) {
        return;
    }
    _on_event.emit(event);
    _on_interface_event.emit(event);
}

} // namespace tw
