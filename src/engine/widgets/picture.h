#pragma once

#include "engine/color.h"
#include "engine/math.h"

#include <memory>

namespace tw {

struct Sprite;

/// A rounded rectangle that is sharp at every size. Its fill and lip are multiplied by the image's colour; its border
/// and shadow keep their own and take only the alpha. Lengths are reference pixels.
struct Shape {
    /// Makes a pill or a disc of any size.
    static constexpr float round = 10000.0F;

    float _radius = 0.0F;
    Color _top = colors::white;
    Color _bottom = colors::white;
    float _border_width = 0.0F;
    Color _border_color = colors::clear;
    /// A darker edge along the bottom, inside the rectangle, which gives a button its thickness.
    float _lip = 0.0F;
    Color _lip_color{0.7F, 0.7F, 0.7F, 1.0F};
    Color _shadow_color = colors::clear;
    Vec2 _shadow_offset{0.0F, -6.0F};
    float _shadow_softness = 12.0F;
    /// Blurs the shape itself, for glows.
    float _softness = 0.0F;

    bool operator==(const Shape&) const = default;
};

/// What an image shows: a sprite, nine-sliced when it has a border, or else a shape. By default a plain rectangle.
struct Picture {
    Picture() = default;
    Picture(const Shape& shape) : _shape(shape) {}
    Picture(std::shared_ptr<const Sprite> sprite) : _sprite(std::move(sprite)) {}

    bool operator==(const Picture&) const = default;

    std::shared_ptr<const Sprite> _sprite;
    Shape _shape;
};

} // namespace tw
