/*
 * Measures and shows the frame rate. run() either starts the fps_updater() routine or raises a
 * flag that the routine reads between two measurements; the routine itself sets and clears
 * _is_running, so that field tells whether it is still alive. Each pass samples the frame count
 * and the clock, waits one interval, and hands the differences to describe().
 */
#include "core/overlay/mobile_utils_script.h"

#include "engine/scene/scene.h"
#include "engine/text/text.h"

namespace tw {
namespace {

constexpr Seconds test_interval{1.0F};

// Divides by the time that really passed, not by test_interval: 61 frames in 1.02 s give 59.8,
// shown as 60. The play time is that of the start, so 125 s reads "2:05".
std::string describe(std::int64_t frames, Duration start, Duration end) {
    const int fps = round_to_int(static_cast<float>(frames) / Seconds{end - start}.count());
    const auto minutes = std::chrono::floor<std::chrono::minutes>(start);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(start - minutes);
    return fmt::format("FPS: {}\nPlay time: {}:{:02}", fps, minutes.count(), seconds.count());
}

} // namespace

MobileUtilsScript::MobileUtilsScript(Text& label) : _label(label) {
    _label.set_enabled(false);
}

void MobileUtilsScript::run(bool is_run) {
    if (is_run == _is_running) {
        return;
    }
    if (is_run) {
        start_routine(fps_updater());
    } else {
        // Only asks: the label stays until the present wait is over, so a stop 0.3 s into a
        // measurement hides it about 0.7 s later.
        _is_need_to_stop = true;
    }
}

Routine MobileUtilsScript::fps_updater() {
    _is_running = true;
    _is_need_to_stop = false;
    _label.set_enabled(true);
    while (!_is_need_to_stop) {
        const std::int64_t first_frame = scene().frames_drawn();
        const Duration start = clock().elapsed();
        co_await wait(test_interval);
        _label.set_text(describe(scene().frames_drawn() - first_frame, start, clock().elapsed()));
    }
    _is_running = false;
    _label.set_enabled(false);
}

} // namespace tw
