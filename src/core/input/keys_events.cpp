/*
 * Sends each back press to the connected listeners or, when there are none, counts it towards
 * quitting the application. The key is heard only while the component is enabled.
 */
#include "core/input/keys_events.h"

#include "platform/application.h"

namespace tw {
namespace {

constexpr int min_touches_to_quit = 2;
constexpr Duration max_interval_between_touches_to_quit = 1500ms;

} // namespace

KeysEvents::KeysEvents(Application& application)
    : _application(application), _infrastructure_input_actions(scene().system<Input>()) {
    _infrastructure_input_actions.Global().Esc._on_performed.connect(
        [this](const ActionContext&) { key_esc_pressed(); });
}

void KeysEvents::on_enable() {
    _infrastructure_input_actions.Enable();
}

void KeysEvents::on_disable() {
    _infrastructure_input_actions.Disable();
}

void KeysEvents::key_esc_pressed() {
    if (!_key_back_delegate.is_empty()) {
        _key_back_delegate.emit();
        // A press handled by a listener breaks the series, so quitting needs two fresh presses
        // afterwards.
        _back_counter = 0;
        return;
    }
    const Duration now = clock().elapsed();
    if (++_back_counter >= min_touches_to_quit) {
        // A second press 1000 ms after the first quits. After 2000 ms it is too late and counts as
        // the first of a new pair.
        if (now - _last_press_time < max_interval_between_touches_to_quit) {
            _application.quit();
        } else {
            _back_counter = 1;
        }
    }
    _last_press_time = now;
}

} // namespace tw
