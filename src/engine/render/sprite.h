#pragma once

#include "engine/render/texture.h"

#include <memory>

namespace tw {

/// A texture with what it takes to place it. Shared as `std::shared_ptr<const Sprite>`.
struct Sprite {
    std::shared_ptr<Texture> _texture;
    /// Left, bottom, right and top, in the picture's pixels: the rims that keep their size when it is stretched.
    Vec4 _border{0.0F};
    float _pixels_per_unit = 100.0F;
    /// The point that lies on a SpriteRenderer's node; (0, 0) is the bottom left.
    Vec2 _pivot{0.5F};

    /// In the picture's pixels.
    [[nodiscard]] Vec2 size() const { return Vec2{_texture->size()}; }
    [[nodiscard]] Vec2 size_in_units() const { return size() / _pixels_per_unit; }
};

} // namespace tw
