#pragma once

#include "presentation/text_effects/text_effect_appear.h"
#include "presentation/text_effects/text_effect_periodic_wave.h"
#include "presentation/text_effects/text_effect_word_changed.h"

#include <optional>

namespace tw {

/// Keeps the story text above a crossword alive: its characters come in when it appears, a wave runs through it now
/// and then, and the words that a move changes shake.
class TextEffects final : public Component {
public:
    /// For the text of a board that has just been built. Does nothing while effects are set up.
    void animate_text_start(Text& main_text);
    void animate_text_clean();

    /// These two go around every replacement of the text.
    void animate_text_pause_before_change();
    void animate_text_resume_with_new_text();

private:
    struct Effects {
        Effects(Component& owner, Text& text)
            : _effect_appear(owner, text), _effect_data_wave(owner, text), _effect_word_changed(owner, text) {}

        TextEffectAppear _effect_appear;
        TextEffectPeriodicWave _effect_data_wave;
        TextEffectWordChanged _effect_word_changed;
    };

    Routine launch_effects();

    /// Made anew for every text.
    std::optional<Effects> _effects;
    RoutineHandle _effects_launcher_routine;
    bool _is_effects_launcher_working = false;
};

} // namespace tw
