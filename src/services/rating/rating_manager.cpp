/*
 * Asks the player for a rating after a finished level, at most once a run, and sends the result to
 * the store, to a mail or to a later time. level_done keeps the caller's callback while the popup
 * is open, and each way out ends in rating_done, which calls it. The saved count of postponements
 * and the rated flag decide whether to ask at all.
 */
#include "services/rating/rating_manager.h"

#include "core/components.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/widgets/image.h"
#include "services/analytics/analytics_manager.h"
#include "services/contact/contact_us.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/windows/ui_controller.h"

#include <limits>

namespace tw {
namespace {

constexpr int lowest_high_rating = 4;

} // namespace

RatingManager::RatingManager(Components& components, UIPopupWindowControl& popup_ask_review)
    : _components(components), _popup_ask_review(popup_ask_review) {}

void RatingManager::level_done(Callback complete_function) {
    PersistentDataController& save = *_components._persistent_data_controller;
    if (save.get_rating_is_rated() || _is_already_asked_this_run) {
        complete_function();
    } else if (save.get_rating_later_times() == 0) {
        save.record_rating_later_times(1, false);
        complete_function();
    } else {
        _complete_function = std::move(complete_function);
        rating_by_user_start();
    }
}

bool RatingManager::is_showing() const {
    return _popup_ask_review.is_showing();
}

void RatingManager::rating_by_user_start() {
    _components._analytics_manager->event_rating("show", _rating_pressed_by_user);
    _is_already_asked_this_run = true;
    show_stars(static_cast<int>(_stars_images_list.size()));
    // Shows a sample rating: with five stars, four full and a half. The list must not be empty, as
    // back() needs an entry.
    _stars_images_list.back()->set_sprite(_star_half);
    _rating_pressed_by_user = 0;
    _popup_ask_review.show(true, popup_id);
}

void RatingManager::_ui_pressed_star(int star_index_selected) {
    _components._ui_controller->buttons_common_start();
    // The index starts at 0, so the third star gives a rating of 3.
    _rating_pressed_by_user = star_index_selected + 1;
    show_stars(_rating_pressed_by_user);
    _components._analytics_manager->event_rating("stars", _rating_pressed_by_user);
}

void RatingManager::_ui_pressed_later() {
    _components._ui_controller->buttons_common_start();
    postpone("later");
    rating_done();
}

void RatingManager::_ui_pressed_rate() {
    _components._ui_controller->buttons_common_start();
    // One to three stars postpone and do not open the store. Pressing no star counts as a high
    // rating, the same as four or more.
    if (_rating_pressed_by_user > 0 && _rating_pressed_by_user < lowest_high_rating) {
        postpone("rate_low");
    } else {
        _components._analytics_manager->event_rating("rate_high", _rating_pressed_by_user);
        _components._persistent_data_controller->record_rating_is_rated(true, true);
        _components._contact_us->rate_us();
    }
    rating_done();
}

void RatingManager::_ui_pressed_report() {
    _components._ui_controller->buttons_common_start();
    postpone("report");
    _components._contact_us->launch_mail();
    rating_done();
}

void RatingManager::cancel() {
    // Without this check, a cancel with no popup open would count as a postponement.
    if (is_showing()) {
        _popup_ask_review.show(false);
        postpone("escape");
        rating_done();
    }
}

void RatingManager::show_stars(int full_stars) const {
    for (Image* star : _stars_images_list) {
        // Counts down along the list: a rating of 3 fills the first three stars and empties the
        // rest.
        star->set_sprite(full_stars-- > 0 ? _star_full : _star_empty);
    }
}

void RatingManager::postpone(std::string_view event_name) const {
    PersistentDataController& save = *_components._persistent_data_controller;
    // Capped before adding, so the largest int stays as it is and does not overflow; 1 becomes 2.
    const int times = std::min(save.get_rating_later_times(), std::numeric_limits<int>::max() - 1) + 1;
    save.record_rating_later_times(times, false);
    _components._analytics_manager->event_rating(event_name, _rating_pressed_by_user, times);
}

void RatingManager::rating_done() {
    // The callback is taken out before it runs, so it can call level_done again and store a new
    // one, and a second rating_done does nothing.
    if (const Callback complete = std::exchange(_complete_function, {})) {
        complete();
    }
}

} // namespace tw
