/*
 * Counts down a fixed time on the curtain and then runs the callback it was given. Starting stores
 * the callback and the end time, and a routine repeats the update until the time is up. That
 * routine needs an enabled component, so on_enable() takes up a countdown that was started while
 * the window was hidden.
 */
#include "ui/windows/ui_controller_before_ads.h"

#include "engine/text/text.h"

#include <string>

namespace tw {

void UIControllerBeforeAds::before_ads_count_down_to_exit_start_now(Callback callback_when_count_is_done) {
    if (_before_ads_count_down_is_active) {
        return;
    }
    _callback_when_count_is_done = std::move(callback_when_count_is_done);
    _before_ads_count_down_over = clock().elapsed() + _before_ads_count_down_length_in_seconds;
    _before_ads_count_down_gameobject->set_active(true);
    _before_ads_count_down_is_active = true;
    start_ticking();
}

Seconds UIControllerBeforeAds::before_ads_count_down_remaining_seconds_to_over() const {
    return _before_ads_count_down_over - clock().elapsed();
}

void UIControllerBeforeAds::before_ads_count_down_update() {
    if (!_before_ads_count_down_is_active) {
        return;
    }
    if (const Seconds left = before_ads_count_down_remaining_seconds_to_over(); left > 0s) {
        // Rounds up, so 4.2 seconds left reads 5, and 0 is not shown while time remains.
        _before_ads_count_down_text->set_text(std::to_string(std::chrono::ceil<std::chrono::seconds>(left).count()));
        return;
    }
    // The state is cleared before the callback runs, so done() may start a new countdown, which
    // the loop still running then carries on.
    _before_ads_count_down_is_active = false;
    _before_ads_count_down_gameobject->set_active(false);
    if (const Callback done = std::exchange(_callback_when_count_is_done, nullptr)) {
        done();
    }
}

void UIControllerBeforeAds::on_enable() {
    start_ticking();
}

void UIControllerBeforeAds::start_ticking() {
    if (_before_ads_count_down_is_active && is_active_and_enabled() && !_ticks.is_running()) {
        start_routine(before_ads_handle_count_down(), _ticks);
    }
}

Routine UIControllerBeforeAds::before_ads_handle_count_down() {
    while (_before_ads_count_down_is_active) {
        before_ads_count_down_update();
        co_await wait(_before_ads_update_interval_in_seconds);
    }
}

} // namespace tw
