#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_loading_status.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace tw {

class AdvertisementsController;
struct Components;

struct AdvertisementsDefinition {
    /// What the ad service knows the game by.
    std::string _advertisements_game_id;
    int _ads_before_hint_maximum_level_id_free = 2;
    int _ads_before_level_maximum_level_id_free = 0;
    int _ads_before_level_level_played_maximum_without_ads = 3;
    /// Of so many ads before levels, the last cannot be skipped at once.
    int _ads_before_level_ad_type_unskippable_every = 3;
};

/// The ad policy: decides when a video ad is due and which placement serves it, and tells each requester once
/// before the ad and once after it.
class AdvertisementsLogic final : public Component {
public:
    AdvertisementsLogic(Components& components, AdvertisementsController& controller,
                        AdvertisementsDefinition definition);

    void init();

    [[nodiscard]] AdsLoadingProspect advertisements_check_necessity_before_hint(std::uint32_t level_id) const;
    /// Also counts the level as played. The game flow starts its levels without asking.
    [[nodiscard]] AdsLoadingProspect advertisements_check_necessity_before_level(std::uint32_t level_id);
    void advertisements_for_level_show_ad(AdsStatusCallback callback, RewardTypeAfterADS reward_type);

private:
    struct AdShowRequest {
        AdsStatusCallback _event_callback;
        RewardTypeAfterADS _reward_type{};

        void answer(TemporalRelationToEvent relation, ShowEventAble outcome) const;
    };

    [[nodiscard]] AdsLoadingProspect required_prospect() const;
    Routine advertisements_show_pre_loaded_ad_and_handle_timeout();
    [[nodiscard]] std::optional<std::string> choose_loaded_placement(RewardTypeAfterADS reward_type);
    void relay(const AdShowRequest& request, TemporalRelationToEvent relation, ShowEventAble outcome) const;
    void answer_without_ad(const AdShowRequest& request) const;
    void finish(const AdShowRequest& request, ShowEventAble outcome) const;

    Components& _components;
    AdvertisementsController& _advertisements_controller;
    AdvertisementsDefinition _definition;
    int _ads_before_level_level_played_counter_without_ads = 0;
    int _ads_before_level_ad_type_unskippable_counter = 0;
    Seconds _advertisements_before_show_timeout_in_seconds;
    std::deque<AdShowRequest> _ads_to_show_requests_list;
    RoutineHandle _queue_routine;
};

} // namespace tw
