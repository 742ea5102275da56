/*
 * Declares the controller that stands between the ad service and those who request ads. The
 * controller is itself the service's listener, but inherits that role privately, so only its own
 * code can hand it to the service. Its state falls into three groups: the progress of
 * initialisation, one loading entry for each placement, and the queue with the request now being
 * served. Routines own the state changes of the loading entries, and the listener methods only
 * raise the pending flags in them.
 */
#pragma once

#include "engine/scene/component.h"
#include "platform/video_ad_service.h"
#include "services/ads/ads_loading_status.h"

#include <deque>
#include <map>
#include <optional>

namespace tw {

namespace placements {
inline constexpr const char* video_reward = "video_reward";
inline constexpr const char* video_can_skip = "video_can_skip";
// The string differs from the constant's name. It is the string that keys the loading map and goes
// to the service.
inline constexpr const char* video_no_skip = "video_late_skip";
} // namespace placements

/// Drives the video ad service: retries its initialisation, keeps every placement loaded, and shows the requested
/// ads one at a time. It knows nothing of what they pay for.
class AdvertisementsController final : public Component, private VideoAdListener {
public:
    enum class InitializationState { not_started, initializing, done_success, done_failed, done_not_supported };
    enum class InitializationCallOrigin { start, success, failure };

    struct AdShowRequestData {
        // Must be one of the placements strings, as the lookup throws on any other.
        std::string _ad_type;
        /// Hears `before` and then `after`, whatever becomes of the ad.
        std::function<void(TemporalRelationToEvent, ShowEventAble)> _callback;
    };

    // Keeps a reference, so the service must outlive the controller.
    explicit AdvertisementsController(VideoAdService& service) : _service(service) {}

    void advertisements_initialize(std::string advertisements_game_id);
    /// Steps the initialisation by hand, in place of advertisements_initialize().
    void advertisements_initialize_state_progress(InitializationCallOrigin origin);
    [[nodiscard]] InitializationState initialization_state() const { return _initialization_state; }

    [[nodiscard]] bool is_any_ad_loaded() const;
    [[nodiscard]] bool is_ad_loaded(const std::string& ad_type) const;
    void ad_show_request_add(AdShowRequestData request);

    /// Ends the loading at its next pass.
    bool _is_terminate_loading = false;

private:
    enum class AdsLoadingState { not_loading, loading, loaded };
    // The state of a single attempt, which may fail and start again while InitializationState
    // stays at initializing.
    enum class InitializationAttemptState { not_started, waiting, done_success, done_failed };

    struct AdsLoadingStateForType {
        AdsLoadingState _state = AdsLoadingState::not_loading;
        bool _pending_is_showing_done = false;
        bool _pending_is_load_done = false;
        bool _pending_is_load_failed = false;
    };

    Routine initialize();
    Routine attempt_initialization(Seconds delay);
    void count_initialization_failure();
    Routine keep_loaded();
    void advance_loading(const std::string& ad_type, AdsLoadingStateForType& placement);
    Routine handle_show_requests_async();
    void run_start_callback_if_can(ShowEventAble outcome);
    void run_end_callback_if_can(ShowEventAble outcome);

    void on_initialization_complete() override;
    void on_initialization_failed(std::string_view message) override;
    void on_ad_loaded(const std::string& placement) override;
    void on_ad_failed_to_load(const std::string& placement, std::string_view message) override;
    void on_show_started(const std::string& placement) override;
    void on_show_clicked(const std::string& placement) override;
    void on_show_completed(const std::string& placement, bool was_watched_to_end) override;
    void on_show_failed(const std::string& placement, std::string_view message) override;

    VideoAdService& _service;
    std::string _advertisements_game_id;
    InitializationState _initialization_state = InitializationState::not_started;
    InitializationAttemptState _initialization_attempt_state = InitializationAttemptState::not_started;
    // Never reset, so failures add up over the controller's whole life.
    int _initialization_failures_counter = 0;
    // Filled here and never extended, so at() finds every placement, and references to entries
    // stay valid across the waits of the routines.
    std::map<std::string, AdsLoadingStateForType> _map_of_loading_states{
        {placements::video_reward, {}}, {placements::video_can_skip, {}}, {placements::video_no_skip, {}}};

    std::deque<AdShowRequestData> _ad_show_requests_list;
    // Holds a value only while its request is being served.
    std::optional<AdShowRequestData> _current_ad_show_request_data;
    // Belongs to the current request and is cleared when the next one is taken up.
    bool _was_able_to_run_start_callback = false;
    RoutineHandle _show_routine;
};

} // namespace tw
