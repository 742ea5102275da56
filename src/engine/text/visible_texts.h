#pragma once

#include "engine/math.h"

#include <string>
#include <vector>

namespace tw {

class Scene;

struct VisibleText {
    /// Without markup and icons.
    std::string _text;
    /// In screen pixels from the bottom left.
    Rect _rect;
};

/// The texts on screen, first those of the world and then those of the canvas.
[[nodiscard]] std::vector<VisibleText> list_visible_texts(Scene& scene);

} // namespace tw
