/*
 * Keeps the squash sequence begun on enabling, so that disabling can complete that same one.
 */
#include "presentation/decoration/animation_squash_when_enabled.h"

#include "presentation/animation/animation_hub.h"

namespace tw {

void AnimationSquashWhenEnabled::on_enable() {
    AnimationHub::animation_squash_x(_animation_sequence_for_current, node());
}

void AnimationSquashWhenEnabled::on_disable() {
    _animation_sequence_for_current.complete();
}

} // namespace tw
