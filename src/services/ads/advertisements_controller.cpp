/*
 * Brings the video ad service up, keeps its placements loaded and plays requested ads one after
 * another. advertisements_initialize() starts two routines: initialize() retries until the service
 * succeeds or the failures run out, and keep_loaded() waits for that result before it loads
 * anything. The service's answers to initialisation and loading are stored as flags, which the
 * routines pick up at their next poll, while the start and end of a show reach the requester at
 * once. A show needs a placement in the loaded state and leaves it not_loading, which makes
 * keep_loaded() fetch the next ad.
 */
#include "services/ads/advertisements_controller.h"

#include "engine/log.h"

#include <algorithm>

namespace tw {

namespace {

// Counts the first attempt too: nine failures each lead to a retry, and the tenth ends in
// done_failed.
constexpr int initialization_failures_max = 10;
constexpr Seconds initialization_interval = 1s;
constexpr Seconds loading_interval = 1s;
constexpr Seconds loaded_check_interval = 10s;
constexpr Seconds show_polling_interval = 1s;

} // namespace

void AdvertisementsController::advertisements_initialize(std::string advertisements_game_id) {
    _advertisements_game_id = std::move(advertisements_game_id);
    start_routine(initialize());
    start_routine(keep_loaded());
}

// An unsupported service wins over whatever origin is passed. A failure reported here adds to the
// same count that initialize() uses, but schedules no new attempt.
void AdvertisementsController::advertisements_initialize_state_progress(InitializationCallOrigin origin) {
    if (!_service.is_supported()) {
        _initialization_state = InitializationState::done_not_supported;
    } else if (origin == InitializationCallOrigin::start) {
        _initialization_state = InitializationState::initializing;
        start_routine(attempt_initialization(0s));
    } else if (origin == InitializationCallOrigin::success) {
        _initialization_state = InitializationState::done_success;
    } else {
        count_initialization_failure();
    }
}

bool AdvertisementsController::is_any_ad_loaded() const {
    return std::ranges::any_of(_map_of_loading_states, [this](const auto& entry) { return is_ad_loaded(entry.first); });
}

// at() throws std::out_of_range for any name that is not a key of the map, so requesters must pass
// one of the placements constants. An ad on screen still counts as loaded until the show routine
// notices its end.
bool AdvertisementsController::is_ad_loaded(const std::string& ad_type) const {
    return _map_of_loading_states.at(ad_type)._state == AdsLoadingState::loaded;
}

// The request is queued before the routine starts, because the routine ends as soon as it finds
// the list empty. A request made during a show, even from a callback, just joins the queue.
void AdvertisementsController::ad_show_request_add(AdShowRequestData request) {
    _ad_show_requests_list.push_back(std::move(request));
    if (!_show_routine.is_running()) {
        start_routine(handle_show_requests_async(), _show_routine);
    }
}

Routine AdvertisementsController::initialize() {
    advertisements_initialize_state_progress(InitializationCallOrigin::start);
    while (_initialization_state == InitializationState::initializing) {
        if (_initialization_attempt_state == InitializationAttemptState::waiting) {
            co_await wait_real(initialization_interval);
        } else if (_initialization_attempt_state == InitializationAttemptState::done_success) {
            _initialization_state = InitializationState::done_success;
        } else {
            count_initialization_failure();
            if (_initialization_state == InitializationState::initializing) {
                start_routine(attempt_initialization(initialization_interval));
            }
        }
    }
}

Routine AdvertisementsController::attempt_initialization(Seconds delay) {
    // Set before the wait, so that initialize() does not take the previous attempt's failure for a
    // new one and count it twice.
    _initialization_attempt_state = InitializationAttemptState::waiting;
    co_await wait_real(delay);
    _service.initialize(_advertisements_game_id, *this);
}

void AdvertisementsController::count_initialization_failure() {
    if (++_initialization_failures_counter >= initialization_failures_max) {
        _initialization_state = InitializationState::done_failed;
    }
}

Routine AdvertisementsController::keep_loaded() {
    while (_initialization_state == InitializationState::not_started ||
           _initialization_state == InitializationState::initializing) {
        co_await wait_real(initialization_interval);
    }
    // Failed or unsupported initialisation skips this loop, and nothing is ever loaded. Failed
    // loads have no such limit: they are retried for as long as the loop runs.
    while (_initialization_state == InitializationState::done_success && !_is_terminate_loading) {
        bool were_all_loaded = true;
        for (auto& [ad_type, placement] : _map_of_loading_states) {
            were_all_loaded = were_all_loaded && placement._state == AdsLoadingState::loaded;
            advance_loading(ad_type, placement);
        }
        // The flag holds what was seen before this pass advanced anything, so a placement that has
        // just become loaded still gets one more pass after 1 second. Once all are loaded the next
        // look is 10 seconds away, and a placement emptied by a show may wait that long for its
        // reload.
        co_await wait_real(were_all_loaded ? loaded_check_interval : loading_interval);
    }
}

// Moves one placement a single step. A loaded one, or one whose load is unanswered, stays as it
// is; a good answer makes it loaded; a failed answer or an empty placement starts a new load.
void AdvertisementsController::advance_loading(const std::string& ad_type, AdsLoadingStateForType& placement) {
    const bool is_answered = placement._state == AdsLoadingState::loading && placement._pending_is_load_done;
    if (is_answered && !placement._pending_is_load_failed) {
        placement._state = AdsLoadingState::loaded;
    } else if (is_answered || placement._state == AdsLoadingState::not_loading) {
        // Resets the whole entry before calling the service, which clears old answers and keeps
        // one that arrives during the call from being wiped out.
        placement = {._state = AdsLoadingState::loading};
        _service.load(ad_type, *this);
    }
}

Routine AdvertisementsController::handle_show_requests_async() {
    while (!_ad_show_requests_list.empty()) {
        _current_ad_show_request_data = std::move(_ad_show_requests_list.front());
        _ad_show_requests_list.pop_front();
        _was_able_to_run_start_callback = false;

        const std::string ad_type = _current_ad_show_request_data->_ad_type;
        if (is_ad_loaded(ad_type)) {
            AdsLoadingStateForType& placement = _map_of_loading_states.at(ad_type);
            // Cleared before show(), since the last show left it true and the service may answer
            // within the call.
            placement._pending_is_showing_done = false;
            _service.show(ad_type, *this);
            while (!placement._pending_is_showing_done) {
                co_await wait_real(show_polling_interval);
            }
            // The entry must stay loaded until here. advance_loading() leaves loaded entries
            // alone, whereas its reset would clear the flag that the loop above waits for.
            placement._state = AdsLoadingState::not_loading;
        } else {
            run_end_callback_if_can(ShowEventAble::failed);
        }
        // From here on a late callback from the service finds no request and calls nobody.
        _current_ad_show_request_data.reset();
        co_await next_frame();
    }
}

void AdvertisementsController::run_start_callback_if_can(ShowEventAble outcome) {
    if (_current_ad_show_request_data) {
        _was_able_to_run_start_callback = true;
        _current_ad_show_request_data->_callback(TemporalRelationToEvent::before, outcome);
    }
}

// Supplies the missing `before` when the show never started, so the requester hears both answers
// in order. With no ad loaded it hears `before` and `after`, both failed.
void AdvertisementsController::run_end_callback_if_can(ShowEventAble outcome) {
    if (!_was_able_to_run_start_callback) {
        run_start_callback_if_can(ShowEventAble::failed);
    }
    if (_current_ad_show_request_data) {
        _current_ad_show_request_data->_callback(TemporalRelationToEvent::after, outcome);
    }
}

void AdvertisementsController::on_initialization_complete() {
    _initialization_attempt_state = InitializationAttemptState::done_success;
}

void AdvertisementsController::on_initialization_failed(std::string_view message) {
    log::error("AdvertisementsController, initialization failed: {}", message);
    _initialization_attempt_state = InitializationAttemptState::done_failed;
}

void AdvertisementsController::on_ad_loaded(const std::string& placement) {
    _map_of_loading_states.at(placement)._pending_is_load_done = true;
}

void AdvertisementsController::on_ad_failed_to_load(const std::string& placement, std::string_view message) {
    log::error("AdvertisementsController, could not load {}: {}", placement, message);
    AdsLoadingStateForType& state = _map_of_loading_states.at(placement);
    // Both flags are needed: advance_loading() looks at the failure only once the load counts as
    // done.
    state._pending_is_load_done = true;
    state._pending_is_load_failed = true;
}

void AdvertisementsController::on_show_started(const std::string& placement) {
    log::info("AdvertisementsController, showing {}.", placement);
    run_start_callback_if_can(ShowEventAble::success);
}

void AdvertisementsController::on_show_clicked(const std::string& placement) {
    log::info("AdvertisementsController, {} was clicked.", placement);
}

// A skipped ad ends as failed, so the requester cannot tell it from one that could not be shown.
void AdvertisementsController::on_show_completed(const std::string& placement, bool was_watched_to_end) {
    log::info("AdvertisementsController, {} was {}.", placement, was_watched_to_end ? "watched" : "skipped");
    _map_of_loading_states.at(placement)._pending_is_showing_done = true;
    run_end_callback_if_can(was_watched_to_end ? ShowEventAble::success : ShowEventAble::failed);
}

void AdvertisementsController::on_show_failed(const std::string& placement, std::string_view message) {
    log::error("AdvertisementsController, could not show {}: {}", placement, message);
    _map_of_loading_states.at(placement)._pending_is_showing_done = true;
    run_end_callback_if_can(ShowEventAble::failed);
}

} // namespace tw
