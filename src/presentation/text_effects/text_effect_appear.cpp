/*
 * Plays one entrance animation on a text. `text_appear_start` launches it and then looks once a
 * second at a flag that the sequence's completion sets, so whoever awaits it goes on only
 * afterwards.
 */
#include "presentation/text_effects/text_effect_appear.h"

#include "presentation/text_effects/animations.h"

namespace tw {

Routine TextEffectAppear::text_appear_start() {
    launch(animate());
    while (!_is_text_appear_done && _text) {
        if (std::exchange(_is_text_appear_reseted, false)) {
            launch(animate());
        }
        co_await wait(1s);
    }
}

// If the sequence exists, finishing it marks the entrance done. If `animate` was still waiting for
// the end of the frame, nothing is marked, and the reset flag makes the polling loop launch it
// again.
void TextEffectAppear::pause_before_change() {
    if (!_is_text_appear_done) {
        finish();
        _is_text_appear_reseted = true;
    }
}

Routine TextEffectAppear::animate() {
    co_await end_of_frame();
    if (_text) {
        const auto animations =
            AnimationDataList::of<AnimationJumpLittle, AnimationShakeLittle, AnimationRotateLittle>();
        _effects_sequence = ripple_through(*_text, animations);
        sequences_list_callback(_effects_sequence, [this] { _is_text_appear_done = true; });
    }
}

} // namespace tw
