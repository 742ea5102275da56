#pragma once

#include "presentation/text_effects/text_effect.h"

#include <optional>
#include <string>

namespace tw {

/// Shakes the words of a text whose letters have changed.
class TextEffectWordChanged final : public TextEffect {
public:
    using TextEffect::TextEffect;

    /// Remembers the text as it is, unless this is the first change after a clearing.
    void before_change();
    void stop(bool is_clear);
    /// Compares at the end of the frame. `action_on_done` runs when the words have shaken, at once when none has
    /// changed, and never when there is nothing to compare with.
    void check_changes_in_words(Callback action_on_done);

private:
    Routine shake_changed_words(Callback action_on_done);

    std::optional<std::u32string> _char_info_before_change;
    bool _is_right_after_clear = false;
};

} // namespace tw
