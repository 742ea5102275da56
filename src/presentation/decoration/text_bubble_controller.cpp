/*
 * Sets the text of speech bubbles and, for one kind, turns the sprite yellow and adds to its
 * colour each frame until it is white.
 */
#include "presentation/decoration/text_bubble_controller.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

namespace tw {

void TextBubbleController::text_update(std::string new_text) {
    _text_component.set_text(std::move(new_text));
    text_update();
}

void TextBubbleController::text_update() {
    _sprite_renderer.set_color(colors::yellow);
    _is_color_update_done = false;
}

void TextBubbleController::on_update() {
    if (_is_color_update_done) {
        return;
    }
    const Color color = _sprite_renderer.color() + _color_change * frame_seconds.count();
    // Blue is what yellow lacks, so its passing 1 ends the fade, and plain white replaces the
    // overshooting sum.
    _is_color_update_done = color.b > 1.0F;
    _sprite_renderer.set_color(_is_color_update_done ? colors::white : color);
}

void TextBubbleCustomController::text_update(std::string new_text) {
    _text_component.set_text(std::move(new_text));
}

} // namespace tw
