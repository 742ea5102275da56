#pragma once

#include "engine/clock.h"
#include "engine/color.h"

namespace tw {

/// The tint of a control in each of its five states.
struct ColorBlock {
    Color _normal = colors::white;
    Color _highlighted{0.96F, 0.96F, 0.96F, 1.0F};
    Color _pressed{0.82F, 0.82F, 0.82F, 1.0F};
    Color _selected = colors::white;
    Color _disabled{0.78F, 0.78F, 0.78F, 0.5F};
    float _color_multiplier = 1.0F;
    Seconds _fade_duration{0.1F};

    bool operator==(const ColorBlock&) const = default;
};

} // namespace tw
