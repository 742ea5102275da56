#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

namespace tw {

class SpriteRenderer;
class Text;

/// Each time it is enabled, fits a plate behind a text and lets it take on a dark shade of the text's colour.
class AdjustBackgroundByText final : public Component {
public:
    AdjustBackgroundByText(SpriteRenderer& background, Text& text_component)
        : _background(background), _text_component(text_component) {}

    Color _color_start{0.1F, 0.1F, 0.1F, 0.3F};

private:
    void on_enable() override;
    Routine adjust();

    SpriteRenderer& _background;
    Text& _text_component;
};

} // namespace tw
