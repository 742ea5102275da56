#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"
#include "engine/tween/tween.h"

namespace tw {

class Text;

/// What the effects on a story text have in common: one routine, run by their owner, and one sequence. Both end with
/// the effect, so they may refer to it.
class TextEffect {
public:
    TextEffect(Component& owner, Text& text);
    TextEffect(const TextEffect&) = delete;
    TextEffect& operator=(const TextEffect&) = delete;

protected:
    ~TextEffect();

    /// In place of the one that runs.
    void launch(Routine routine);
    /// Stops the routine and completes the sequence.
    void finish();

    Component& _owner;
    Handle<Text> _text;
    Sequence _effects_sequence;

private:
    RoutineHandle _routine;
};

} // namespace tw
