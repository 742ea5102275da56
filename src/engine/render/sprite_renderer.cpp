/*
 * Places a sprite so that its pivot falls on the node's origin, and draws nothing without one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace tw {

SpriteRenderer::SpriteRenderer(std::shared_ptr<const Sprite> sprite, int sort_order) : _sprite(std::move(sprite)) {
    set_sort_order(sort_order);
}

Vec2 SpriteRenderer::size() const {
    return _size.value_or(_sprite ? _sprite->size_in_units() : Vec2{0.0F});
}

void SpriteRenderer::draw(DrawList& list) {
    if (_sprite) {
        // A size of (2, 1) with a pivot of (0.5, 0.5) starts at (-1, -0.5).
        list.add_sprite(*_sprite, {-size() * _sprite->_pivot, size()}, _color, 1.0F / _sprite->_pixels_per_unit);
    }
}

} // namespace tw
