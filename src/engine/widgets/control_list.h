#pragma once

#include "engine/math.h"

#include <string>
#include <vector>

namespace tw {

class Scene;

/// A control as a player finds it.
struct ListedControl {
    std::string _id;
    std::string _text;
    /// Screen pixels from the bottom left, cut to what clipping leaves of it.
    Rect _rect;
    bool _is_enabled = false;
    /// A tap on its middle would land on something else, such as a pop-up's blocker.
    bool _is_covered = false;
    /// Wholly off the screen or scrolled out of view; `_rect` is then uncut.
    bool _is_clipped_away = false;
};

struct ListedText {
    /// Without markup.
    std::string _text;
    Rect _rect;
};

/// The active controls that have an id and are not faded out, back to front.
[[nodiscard]] std::vector<ListedControl> list_controls(Scene& scene);
/// The texts that show on the screen's canvases, back to front.
[[nodiscard]] std::vector<ListedText> list_texts(Scene& scene);

} // namespace tw
