/*
 * Runs the advertisements controller against a fake service whose failures are set in advance. The
 * service answers initialization and loading at once from within the call, but only records shows,
 * so a test ends them by calling the listener itself. Each request gives a callback that writes
 * down its outcome, and the order of those answers is what the tests compare.
 */
#include "services/ads/advertisements_controller.h"

#include "support/scene_test.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;
using State = AdvertisementsController::InitializationState;

/// Fails as often as it is told to, and leaves the end of each show to the test.
struct UnreliableService final : VideoAdService {
    [[nodiscard]] bool is_supported() const override { return true; }
    void initialize(const std::string& /*game_id*/, VideoAdListener& listener) override {
        _listener = &listener;
        // The count goes up before the comparison, so with two failed attempts the first and
        // second fail and the third completes.
        ++_attempts <= _failed_attempts ? listener.on_initialization_failed("offline")
                                        : listener.on_initialization_complete();
    }
    void load(const std::string& placement, VideoAdListener& listener) override {
        // The counter is shared by all placements and goes on below zero, after which loads
        // succeed.
        _failed_loads-- > 0 ? listener.on_ad_failed_to_load(placement, "no fill") : listener.on_ad_loaded(placement);
    }
    void show(const std::string& placement, VideoAdListener& /*listener*/) override { _shown.push_back(placement); }

    int _failed_attempts = 0;
    int _failed_loads = 0;
    int _attempts = 0;
    VideoAdListener* _listener = nullptr;
    std::vector<std::string> _shown;
};

class AdDriver : public SceneTest {
protected:
    void start_and_wait(Seconds span) {
        _controller.advertisements_initialize("game");
        run_for(span);
    }

    void request(const char* placement) {
        _controller.ad_show_request_add(
            {placement, [this](TemporalRelationToEvent relation, ShowEventAble outcome) {
                 _answers.push_back(std::string{relation == TemporalRelationToEvent::before ? "before" : "after"} +
                                    (outcome == ShowEventAble::success ? " success" : " failed"));
             }});
    }

    UnreliableService _service;
    AdvertisementsController& _controller = _scene.root().add<AdvertisementsController>(_service);
    std::vector<std::string> _answers;
};

TEST_F(AdDriver, GivesUpAfterTenAttemptsAndThenAnswersEveryRequestAsFailed) {
    _service._failed_attempts = 100;
    start_and_wait(60s);
    EXPECT_EQ(_controller.initialization_state(), State::done_failed);
    // One error is logged for each attempt, and the service would have gone on failing for 90
    // more.
    EXPECT_EQ(_log.take_errors().size(), 10U);
    request(placements::video_reward);
    // No frame runs between the request and this check, so the failed answers have to come from
    // within the call.
    EXPECT_THAT(_answers, ElementsAre("before failed", "after failed"));
    EXPECT_THAT(_service._shown, ElementsAre());
}

TEST_F(AdDriver, RetriesUntilEveryPlacementIsLoaded) {
    _service._failed_attempts = 2;
    _service._failed_loads = 7;
    start_and_wait(15s);
    // Two failed initializations and seven failed loads make nine errors.
    EXPECT_EQ(_log.take_errors().size(), 9U);
    for (const char* placement : {placements::video_reward, placements::video_can_skip, placements::video_no_skip}) {
        EXPECT_TRUE(_controller.is_ad_loaded(placement));
    }
}

TEST_F(AdDriver, ShowsOneAdAtATimeAndReloadsIt) {
    start_and_wait(5s);
    request(placements::video_can_skip);
    request(placements::video_reward);
    _service._listener->on_show_started(placements::video_can_skip);
    run_for(3s);
    // The second request has to wait, because the first show has started and not ended.
    EXPECT_THAT(_service._shown, ElementsAre("video_can_skip"));

    _service._listener->on_show_completed(placements::video_can_skip, false);
    // This wait gives the controller time to move on to the waiting request, whose show fails
    // next.
    run_for(1.1s);
    EXPECT_FALSE(_controller.is_ad_loaded(placements::video_can_skip));
    _service._listener->on_show_failed(placements::video_reward, "broken");
    // The first show started but completed with false, hence success before and failure after. The
    // second failed without starting, so its request hears of failure both times.
    EXPECT_THAT(_answers, ElementsAre("before success", "after failed", "before failed", "after failed"));
    EXPECT_EQ(_log.take_errors().size(), 1U);

    run_for(13s);
    // The placement was still unloaded 1.1 seconds after its show, so it has been loaded anew
    // since.
    EXPECT_TRUE(_controller.is_ad_loaded(placements::video_can_skip));
}

} // namespace
} // namespace tw
