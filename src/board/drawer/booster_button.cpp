/*
 * Keeps a booster's counter text in step with its stock. Enabling registers the button with
 * Boosters, which then pushes records to it through update().
 */
#include "board/drawer/booster_button.h"

#include "board/drawer/boosters.h"
#include "core/components.h"
#include "engine/text/text.h"

namespace tw {

void BoosterButton::on_enable() {
    _components._booster->register_button(true, *this);
}

void BoosterButton::on_disable() {
    _components._booster->register_button(false, *this);
}

void BoosterButton::update(std::shared_ptr<const BoosterData> booster_data, Seconds delay_seconds) {
    // The record is stored at once even when the text waits.
    _booster_data = std::move(booster_data);
    if (delay_seconds > 0s) {
        start_routine(update_view_after(delay_seconds));
    } else {
        update_view();
    }
}

Routine BoosterButton::update_view_after(Seconds delay_seconds) {
    co_await wait_real(delay_seconds);
    // The amount is read after the wait, so the text shows the stock as it is then, not as it was
    // when the delay began.
    update_view();
}

void BoosterButton::update_view() {
    _counter.set_text(std::to_string(_booster_data->_amount));
}

} // namespace tw
