#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

#include <string>

namespace tw {

class SpriteRenderer;
class Text;

/// A speech bubble that lights up yellow with each new text and fades back to white.
class TextBubbleController final : public Component {
public:
    TextBubbleController(Text& text_component, SpriteRenderer& sprite_renderer)
        : _text_component(text_component), _sprite_renderer(sprite_renderer) {}

    void text_update(std::string new_text);
    /// Lights up without changing the text.
    void text_update();

    /// Added to the bubble's colour in a second.
    Color _color_change{0.7F, 0.7F, 0.7F, 1.0F};

private:
    void on_update() override;

    Text& _text_component;
    SpriteRenderer& _sprite_renderer;
    bool _is_color_update_done = true;
};

/// A speech bubble that only shows its text.
class TextBubbleCustomController final : public Component {
public:
    explicit TextBubbleCustomController(Text& text_component) : _text_component(text_component) {}

    void text_update(std::string new_text);

private:
    Text& _text_component;
};

} // namespace tw
