#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

namespace tw {

struct Components;
class Text;

/// Cheers a won level with one big word near the bottom of the screen, whose characters jump, shake or spin from one
/// colour to another.
class TextEffectWin final : public Component {
public:
    /// The text lies on a node of its own, which is inactive between wins.
    TextEffectWin(Components& components, Text& big_message_text);

    /// Calls back when the word has moved and then stood for a moment. The word stays until hide().
    void animate_win_text(Callback complete_function_switch);
    void hide();

    /// A word of praise with one to three exclamation marks.
    [[nodiscard]] static std::string get_random_win_message(Random& random);

private:
    Routine show_win_text(Callback complete_function_switch);
    void place_text();

    Components& _components;
    Text& _big_message_text;
    Sequence _effects_sequence;
};

} // namespace tw
