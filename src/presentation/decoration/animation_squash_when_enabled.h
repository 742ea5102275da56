#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tw {

/// Makes its node pulse for as long as it is enabled, to draw the eye to a button.
class AnimationSquashWhenEnabled final : public Component {
private:
    void on_enable() override;
    void on_disable() override;

    Sequence _animation_sequence_for_current;
};

} // namespace tw
