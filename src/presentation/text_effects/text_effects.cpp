/*
 * Runs three effects on one text in turn. A launcher routine awaits the entrance and then starts
 * the waves; around a text change, the entrance and waves are halted, and the waves resume once
 * the changed words have shaken.
 */
#include "presentation/text_effects/text_effects.h"

namespace tw {

void TextEffects::animate_text_start(Text& main_text) {
    if (!std::exchange(_is_effects_launcher_working, true)) {
        // Destroys the effects of the previous text, which stay in place after
        // `animate_text_clean`.
        _effects.emplace(*this, main_text);
        start_routine(launch_effects(), _effects_launcher_routine);
    }
}

void TextEffects::animate_text_clean() {
    if (std::exchange(_is_effects_launcher_working, false)) {
        // Stopped before the entrance is finished, since a launcher still waiting for it could go
        // on to start the waves.
        _effects_launcher_routine.stop();
        _effects->_effect_appear.clear();
        _effects->_effect_data_wave.periodic_waves_stop(false);
        // Completing a shake runs its action, which asks for waves again. They must already be
        // stopped for good by then.
        _effects->_effect_word_changed.stop(true);
    }
}

void TextEffects::animate_text_pause_before_change() {
    if (_effects) {
        _effects->_effect_appear.pause_before_change();
        _effects->_effect_data_wave.periodic_waves_stop(true);
        _effects->_effect_word_changed.before_change();
    }
}

void TextEffects::animate_text_resume_with_new_text() {
    if (_effects) {
        _effects->_effect_word_changed.check_changes_in_words(
            [this] { _effects->_effect_data_wave.periodic_waves_start(); });
    }
}

Routine TextEffects::launch_effects() {
    co_await _effects->_effect_appear.text_appear_start();
    _effects->_effect_data_wave.periodic_waves_start();
}

} // namespace tw
