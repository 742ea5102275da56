/*
 * Keeps the shape in its own colours and tints a copy for each draw, so repeated changes of tint
 * do not add up.
 */
#include "engine/render/shape_renderer.h"

namespace tw {

ShapeRenderer::ShapeRenderer(const RoundedRect& shape, int sort_order) : _shape(shape) {
    set_sort_order(sort_order);
}

void ShapeRenderer::set_shape(const RoundedRect& shape) {
    _shape = shape;
    mark_changed();
}

void ShapeRenderer::set_size(Vec2 size) {
    change(_shape._rect, Rect{_shape._rect.center() - size * 0.5F, size});
}

void ShapeRenderer::draw(DrawList& list) {
    RoundedRect tinted = _shape;
    tinted._color = _shape._color * _color;
    // Without a bottom colour the top one, equally tinted, serves for both.
    tinted._bottom_color = _shape._bottom_color.value_or(_shape._color) * _color;
    tinted._border_color = _shape._border_color * _color;
    list.add_rounded_rect(tinted);
}

} // namespace tw
