#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <optional>

namespace tw {

/// Shows a sprite in its node's xy plane. A material's shader reads the picture as `u_picture`.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite = nullptr, int sort_order = 0);

    [[nodiscard]] const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void set_sprite(std::shared_ptr<const Sprite> sprite) { change(_sprite, std::move(sprite)); }
    [[nodiscard]] Color color() const { return _color; }
    void set_color(Color color) { change(_color, color); }
    /// In local units: the sprite's own size until one is set.
    [[nodiscard]] Vec2 size() const;
    /// Stretches the picture, apart from its border.
    void set_size(Vec2 size) { change(_size, std::optional{size}); }

    void draw(DrawList& list) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = colors::white;
    std::optional<Vec2> _size;
};

} // namespace tw
