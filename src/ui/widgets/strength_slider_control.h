#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

#include <string>

namespace tw {

class Image;
class Slider;
class Text;

/// A strength from 0 to 1 in whole per cent, rounded down: "99 %".
[[nodiscard]] std::string strength_for_ui_format(float strength);

/// Shows a map location's strength as a coloured bar with a percentage. Its builder fills the fields.
class StrengthSliderControl final : public Component {
public:
    void show(bool is_show);
    /// Answers whether the percentage has changed, in which case the bar shakes.
    bool update(float value);

    Slider* _strength_slider = nullptr;
    Image* _strength_slider_image = nullptr;
    Text* _strength_text = nullptr;
    Color _color_max = colors::white;
    Color _color_min = colors::red;
};

} // namespace tw
