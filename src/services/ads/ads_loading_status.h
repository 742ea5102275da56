#pragma once

#include <functional>

namespace tw {

/// What a video ad pays for.
enum class RewardTypeAfterADS { play_level, get_hint, reward_new, reward_continue };
enum class AdsLoadingNecessity { exemption, required };
enum class AdsLoadingAbility { able, unable };
/// Whether an answer comes before the ad or after it.
enum class TemporalRelationToEvent { before, after };
/// Whether the ad could be shown and was watched to its end.
enum class ShowEventAble { success, failed };

/// Whether an ad is due, and whether one is at hand.
struct AdsLoadingProspect {
    AdsLoadingNecessity _loading_necessity = AdsLoadingNecessity::exemption;
    AdsLoadingAbility _loading_ability = AdsLoadingAbility::able;
};

/// The answer to whoever asked for something that may cost a video ad. The default says that no ad stands in the way.
struct AdsLoadingStatus {
    AdsLoadingProspect _loading_prospect;
    TemporalRelationToEvent _temporal_relation_to_event = TemporalRelationToEvent::before;
    ShowEventAble _show_event_able = ShowEventAble::success;
    RewardTypeAfterADS _reward_type = RewardTypeAfterADS::play_level;
};

using AdsStatusCallback = std::function<void(const AdsLoadingStatus&)>;

} // namespace tw
