/*
 * Holds the one routine and the one sequence of an effect, replacing the routine on launch and
 * ending both on finish or destruction.
 */
#include "presentation/text_effects/text_effect.h"

#include "presentation/text_effects/animation_data.h"

namespace tw {

TextEffect::TextEffect(Component& owner, Text& text) : _owner(owner), _text(&text) {}

TextEffect::~TextEffect() {
    _routine.stop();
    _effects_sequence.kill();
}

void TextEffect::launch(Routine routine) {
    _routine.stop();
    _owner.start_routine(std::move(routine), _routine);
}

void TextEffect::finish() {
    // Stopped first, so that a routine launched by the sequence's completion action is not stopped
    // along with the old one.
    _routine.stop();
    sequences_list_clear(_effects_sequence);
}

} // namespace tw
