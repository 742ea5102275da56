/*
 * Turns a picture into draw list entries. Drawing multiplies colour by tint, gives up when nothing
 * would show, and then takes one of two paths: a sprite becomes a single entry, while a shape is
 * built from up to three rounded rectangles laid over one another.
 */
#include "engine/widgets/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tw {
namespace {

Color faded(Color color, float alpha) {
    return color.with_alpha(color.a * alpha);
}

void draw_shape(DrawList& list, const Shape& shape, const Rect& rect, Color color) {
    if (shape._shadow_color.a > 0.0F) {
        list.add_rounded_rect({._rect = {rect._min + shape._shadow_offset, rect._size},
                               ._radius = shape._radius,
                               ._color = faded(shape._shadow_color, color.a),
                               ._softness = shape._shadow_softness});
    }
    // The lip fills the whole rectangle, and the face added next covers all but its lowest strip:
    // with a lip of 8, the face in a 100 high rectangle is 92 high and starts 8 up.
    if (shape._lip > 0.0F) {
        list.add_rounded_rect({._rect = rect, ._radius = shape._radius, ._color = shape._lip_color * color});
    }
    list.add_rounded_rect({._rect = Padding{._bottom = shape._lip}.shrink(rect),
                           ._radius = shape._radius,
                           ._color = shape._top * color,
                           ._bottom_color = shape._bottom * color,
                           ._border_width = shape._border_width,
                           ._border_color = faded(shape._border_color, color.a),
                           ._softness = shape._softness});
}

Rect fitted(Vec2 size, const Rect& area) {
    // The smaller scale keeps both sides inside: 200 by 100 in an area of 300 by 300 gives scales
    // of 1.5 and 3, so 300 by 150, centred.
    const Vec2 scales = area._size / size;
    const Vec2 fitted_size = size * std::min(scales.x, scales.y);
    return {area.center() - fitted_size * 0.5F, fitted_size};
}

} // namespace

Image::Image(Picture picture, Color color) : _rect(rect_of(node())), _picture(std::move(picture)), _color(color) {}

void Image::draw(DrawList& list) {
    const Color color = _color * _tint;
    const Rect area = _rect.rect();
    if (color.a <= 0.0F || area.is_empty()) {
        return;
    }
    if (!_picture._sprite) {
        draw_shape(list, _picture._shape, area, color);
        return;
    }
    const Sprite& sprite = *_picture._sprite;
    const bool is_fitted = _is_aspect_preserved && sprite._border == Vec4{0.0F};
    list.add_sprite(sprite, is_fitted ? fitted(sprite.size(), area) : area, color, _border_scale);
}

Image& create_image(Node& parent, std::string name, const Placement& placement, Picture picture, Color color) {
    return create_rect(parent, std::move(name), placement).node().add<Image>(std::move(picture), color);
}

} // namespace tw
