/*
 * Decides when a hint or a level costs an ad and sees each request through to its last answer. The
 * two checks only report whether an ad is due; the caller then asks for it with
 * advertisements_for_level_show_ad(), which queues the request. A routine tells the requester
 * `before`, waits out the curtain, picks a loaded placement and passes the show to
 * AdvertisementsController. The controller's answers come back through relay(), and
 * answer_without_ad() takes over when nothing suitable is loaded. The level check and the
 * placement choice share two counters, which set how often ads come and of which kind.
 */
#include "services/ads/advertisements_logic.h"

#include "core/components.h"
#include "core/features/features.h"
#include "core/flow/gameplay_manager.h"
#include "services/ads/advertisements_controller.h"
#include "ui/windows/ui_controller.h"
#include "ui/windows/ui_controller_before_ads.h"

#include <vector>

namespace tw {

namespace {

/// How long the curtain shows before its ad.
constexpr Seconds curtain_delay = 2s;
constexpr int story_levels_between_ads = 5;

bool pays_for_booster(RewardTypeAfterADS reward_type) {
    return reward_type == RewardTypeAfterADS::reward_new || reward_type == RewardTypeAfterADS::reward_continue;
}

} // namespace

AdvertisementsLogic::AdvertisementsLogic(Components& components, AdvertisementsController& controller,
                                         AdvertisementsDefinition definition)
    : _components(components),
      _advertisements_controller(controller),
      _definition(std::move(definition)),
      _advertisements_before_show_timeout_in_seconds(curtain_delay) {}

void AdvertisementsLogic::init() {
    // Has to precede any level check, because it replaces the configured number of levels between
    // ads.
    if (_components._features->is_support(Feature::feature_pellamy)) {
        _definition._ads_before_level_level_played_maximum_without_ads = story_levels_between_ads;
    }
    _advertisements_controller.advertisements_initialize(_definition._advertisements_game_id);
}

AdsLoadingProspect AdvertisementsLogic::advertisements_check_necessity_before_hint(std::uint32_t level_id) const {
    // std::cmp_greater compares the unsigned id with the signed limit by value, so a negative
    // limit is not turned into a huge one. With the default limit of 2, level 2 is free and level
    // 3 needs an ad.
    if (std::cmp_greater(level_id, _definition._ads_before_hint_maximum_level_id_free)) {
        return required_prospect();
    }
    return {AdsLoadingNecessity::exemption, AdsLoadingAbility::unable};
}

// With the default of 3, levels one to three raise the counter to 3 and the fourth needs an ad. If
// one is loaded the counter drops to 0, and choose_loaded_placement() then counts that fourth
// level, so the next ad is due on the seventh.
AdsLoadingProspect AdvertisementsLogic::advertisements_check_necessity_before_level(std::uint32_t level_id) {
    int& played = _ads_before_level_level_played_counter_without_ads;
    if (_components._features->is_support(Feature::feature_no_ads) ||
        std::cmp_less_equal(level_id, _definition._ads_before_level_maximum_level_id_free) ||
        played < _definition._ads_before_level_level_played_maximum_without_ads) {
        ++played;
        return {AdsLoadingNecessity::exemption, AdsLoadingAbility::unable};
    }
    const int every = _definition._ads_before_level_ad_type_unskippable_every;
    int& counter = _ads_before_level_ad_type_unskippable_counter;
    // Advances with each level that needs an ad, whether or not one is shown. With 3 it runs 1, 2,
    // 0, and the late-skip turn falls on 2. Zero is kept away from the modulo, and then every turn
    // is a late-skip turn.
    counter = every == 0 ? counter + 1 : (counter + 1) % every;
    // With nothing loaded the counter stays at its limit, so the next level asks again.
    if (_advertisements_controller.is_any_ad_loaded()) {
        played = 0;
    }
    return required_prospect();
}

void AdvertisementsLogic::advertisements_for_level_show_ad(AdsStatusCallback callback, RewardTypeAfterADS reward_type) {
    // A hint keeps the delay of whichever request came before it.
    if (reward_type != RewardTypeAfterADS::get_hint) {
        _advertisements_before_show_timeout_in_seconds = pays_for_booster(reward_type) ? Seconds{} : curtain_delay;
    }
    _ads_to_show_requests_list.push_back({std::move(callback), reward_type});
    if (!_queue_routine.is_running()) {
        start_routine(advertisements_show_pre_loaded_ad_and_handle_timeout(), _queue_routine);
    }
}

void AdvertisementsLogic::AdShowRequest::answer(TemporalRelationToEvent relation, ShowEventAble outcome) const {
    // The prospect is fixed at required and able, even when no ad was found. Requesters must go by
    // the outcome.
    _event_callback({{AdsLoadingNecessity::required, AdsLoadingAbility::able}, relation, outcome, _reward_type});
}

// Able means that some placement is loaded, not necessarily one that suits the request, so a show
// may still end in answer_without_ad().
AdsLoadingProspect AdvertisementsLogic::required_prospect() const {
    return {AdsLoadingNecessity::required,
            _advertisements_controller.is_any_ad_loaded() ? AdsLoadingAbility::able : AdsLoadingAbility::unable};
}

Routine AdvertisementsLogic::advertisements_show_pre_loaded_ad_and_handle_timeout() {
    while (!_ads_to_show_requests_list.empty()) {
        const AdShowRequest request = std::move(_ads_to_show_requests_list.front());
        _ads_to_show_requests_list.pop_front();
        // Copied before the answer, because the requester's callback may queue another request and
        // change the shared delay.
        const Seconds delay = _advertisements_before_show_timeout_in_seconds;
        request.answer(TemporalRelationToEvent::before, ShowEventAble::success);
        if (delay > 0s) {
            co_await wait_real(delay);
        }

        // Chosen after the wait, so the choice rests on what is loaded now. The lambda copies the
        // request, as the local one is gone before the ad ends; the loop moves on without waiting,
        // and the controller does the queueing.
        if (const std::optional<std::string> placement = choose_loaded_placement(request._reward_type)) {
            _advertisements_controller.ad_show_request_add(
                {*placement, [this, request](auto relation, auto outcome) { relay(request, relation, outcome); }});
        } else {
            answer_without_ad(request);
        }
    }
}

std::optional<std::string> AdvertisementsLogic::choose_loaded_placement(RewardTypeAfterADS reward_type) {
    std::vector<std::string> choices{pays_for_booster(reward_type) ? placements::video_reward
                                                                   : placements::video_can_skip};
    if (reward_type == RewardTypeAfterADS::play_level) {
        const bool is_turn_of_late_skip = _ads_before_level_ad_type_unskippable_counter >=
                                          _definition._ads_before_level_ad_type_unskippable_every - 1;
        // On its turn the late-skip placement is tried first, otherwise it is the fallback for
        // video_can_skip. Hints and boosters have a single choice.
        choices.insert(is_turn_of_late_skip ? choices.begin() : choices.end(), placements::video_no_skip);
        ++_ads_before_level_level_played_counter_without_ads;
    }
    for (const std::string& placement : choices) {
        if (_advertisements_controller.is_ad_loaded(placement)) {
            return placement;
        }
    }
    return std::nullopt;
}

void AdvertisementsLogic::relay(const AdShowRequest& request, TemporalRelationToEvent relation,
                                ShowEventAble outcome) const {
    if (relation == TemporalRelationToEvent::before) {
        // The requester has already heard `before` from the queue routine, so it is not told
        // again. The controller sends `before` ahead of every `after`, which keeps blocking and
        // unblocking paired.
        _components._ui_controller->set_active_raycast_blocker_for_ads(true);
        _components._gameplay_manager->callback_for_advertisement_started();
    } else {
        // Input stays blocked until the requester and the gameplay manager have dealt with the
        // result.
        finish(request, outcome);
        _components._ui_controller->set_active_raycast_blocker_for_ads(false);
    }
}

// A booster request gets only its answer, a hint also notifies the gameplay manager, and a level
// does both from the callback given to the countdown.
void AdvertisementsLogic::answer_without_ad(const AdShowRequest& request) const {
    if (pays_for_booster(request._reward_type)) {
        request.answer(TemporalRelationToEvent::after, ShowEventAble::failed);
    } else if (request._reward_type == RewardTypeAfterADS::get_hint) {
        finish(request, ShowEventAble::failed);
    } else {
        _components._ui_controller_before_ads->before_ads_count_down_to_exit_start_now(
            [this, request] { finish(request, ShowEventAble::failed); });
    }
}

void AdvertisementsLogic::finish(const AdShowRequest& request, ShowEventAble outcome) const {
    request.answer(TemporalRelationToEvent::after, outcome);
    _components._gameplay_manager->callback_for_advertisement_ended(request._reward_type);
}

} // namespace tw
