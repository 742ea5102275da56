#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace tw {

/// Shows a rounded rectangle in its node's xy plane: a cell, a frame, a soft shadow. It needs no picture, so any
/// number of them are drawn in one call.
class ShapeRenderer final : public Drawable {
public:
    explicit ShapeRenderer(const RoundedRect& shape = {}, int sort_order = 0);

    [[nodiscard]] const RoundedRect& shape() const { return _shape; }
    void set_shape(const RoundedRect& shape);
    /// Multiplies the shape's own colours.
    [[nodiscard]] Color color() const { return _color; }
    void set_color(Color color) { change(_color, color); }
    [[nodiscard]] Vec2 size() const { return _shape._rect._size; }
    /// Keeps the centre where it is.
    void set_size(Vec2 size);

    void draw(DrawList& list) override;

private:
    RoundedRect _shape;
    Color _color = colors::white;
};

} // namespace tw
