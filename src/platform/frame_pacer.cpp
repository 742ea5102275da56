#include "platform/frame_pacer.h"

namespace tw {
namespace {

constexpr int most_steps_at_once = 6;
/// A display at 60 Hz wakes the loop a hair early or late; without this it would alternate none and two steps.
constexpr Duration slack = 2ms;
constexpr Duration ambient_interval = 2 * frame_duration;
constexpr Duration unfocused_interval = 6 * frame_duration;

} // namespace

int FramePacer::take_due_steps() {
    const Duration now = _clock.elapsed();
    int steps = 0;
    for (; _next_step <= now + slack; _next_step += frame_duration) {
        if (++steps == most_steps_at_once) {
            _next_step = now;
        }
    }
    return steps;
}

bool FramePacer::take_due_drawing(PictureChange change, bool is_focused) {
    Duration interval{};
    if (!is_focused) {
        interval = unfocused_interval;
    } else if (change == PictureChange::ambient) {
        interval = ambient_interval;
    }
    // Counted in steps, which do not jitter as the clock's readings do.
    if (change == PictureChange::none || _next_step - _last_drawing < interval) {
        return false;
    }
    _last_drawing = _next_step;
    return true;
}

} // namespace tw
