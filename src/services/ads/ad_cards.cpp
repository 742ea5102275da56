/*
 * Stands in for video ads with a timed card and reports each step to a listener. Initializing and
 * loading answer at once, since only a known placement is needed. Showing starts a routine that
 * dresses the card, counts down and hides it again, while the skip button merely sets a flag that
 * the routine checks each frame.
 */
#include "services/ads/ad_cards.h"

#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace tw {

AdCards::AdCards(AdCardsDefinition definition) : _definition(std::move(definition)) {
    _definition._skip._on_click.connect(*this, [this] { _is_skipped = true; });
}

void AdCards::initialize(const std::string& /*game_id*/, VideoAdListener& listener) {
    listener.on_initialization_complete();
}

void AdCards::load(const std::string& placement, VideoAdListener& listener) {
    if (_definition._timings.contains(placement)) {
        listener.on_ad_loaded(placement);
    } else {
        listener.on_ad_failed_to_load(placement, "there is no such placement");
    }
}

void AdCards::show(const std::string& placement, VideoAdListener& listener) {
    // A second request during a card is refused and leaves the running one alone.
    if (is_showing() || !is_supported() || !_definition._timings.contains(placement)) {
        listener.on_show_failed(placement, "no card is ready");
        return;
    }
    // The routine outlives this call, so it takes its own copy of the placement, and the listener
    // must live until the card ends.
    start_routine(run_card(placement, &listener), _showing);
}

/// Counts game time, so that a card does not run out while the window is minimised.
Routine AdCards::run_card(std::string placement, VideoAdListener* listener) {
    const AdCardTiming timing = _definition._timings.at(placement);
    // Forgets a skip from the previous card, which would otherwise end this one at once.
    _is_skipped = false;
    log::guarded("Dressing an ad card", _definition._show_next_game);
    _definition._card.set_active(true);
    listener->on_show_started(placement);

    for (Seconds shown{}; shown < timing._length && !_is_skipped; shown += frame_seconds) {
        // Rounded up: with 0.8 s left the card shows 1, and it does not show 0 while it is still
        // counting.
        const auto left = std::chrono::ceil<std::chrono::seconds>(timing._length - shown);
        _definition._count_down.set_text(std::to_string(left.count()));
        _definition._skip.node().set_active(timing._skippable_after && shown >= *timing._skippable_after);
        co_await next_frame();
    }
    _definition._card.set_active(false);
    // The flag is false after a skip, so the listener can tell it from a full viewing.
    listener->on_show_completed(placement, !_is_skipped);
}

} // namespace tw
