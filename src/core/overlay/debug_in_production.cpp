/*
 * Toggles a debug mode, and the mobile utilities script with it, when a button is pressed five
 * times within three seconds.
 */
#include "core/overlay/debug_in_production.h"

#include "core/overlay/mobile_utils_script.h"

namespace tw {
namespace {

constexpr std::size_t triggers_amount_to_toggle_activation = 5;
constexpr Duration triggers_duration_first_to_last = 3s;

} // namespace

void DebugInProduction::trigger_button_pressed() {
    _triggered_times.push_back(clock().elapsed());
    // Only the five newest presses are kept. Presses at 0, 2, 2.5, 3 and 3.5 s span too long, but
    // one more at 4 s drops the first and leaves a span of 2 s.
    if (_triggered_times.size() > triggers_amount_to_toggle_activation) {
        _triggered_times.erase(_triggered_times.begin());
    }
    if (_triggered_times.size() == triggers_amount_to_toggle_activation &&
        _triggered_times.back() - _triggered_times.front() <= triggers_duration_first_to_last) {
        _is_active = !_is_active;
        _mobile_utils_script.run(_is_active);
        // The next toggle needs five new presses.
        _triggered_times.clear();
    }
}

} // namespace tw
