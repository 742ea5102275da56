#pragma once

#include "presentation/text_effects/text_effect.h"

namespace tw {

/// Makes the characters of a new text jump, shake or spin in.
class TextEffectAppear final : public TextEffect {
public:
    using TextEffect::TextEffect;

    /// Ends within a second of the animation.
    Routine text_appear_start();
    /// Completes an animation that is under way, which then counts as done.
    void pause_before_change();
    void clear() { finish(); }

private:
    Routine animate();

    bool _is_text_appear_done = false;
    bool _is_text_appear_reseted = false;
};

} // namespace tw
