#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/rect_transform.h"

namespace tw {

/// A picture that fills its node's rectangle, on a canvas or in the world. It takes no hits: see HitArea.
class Image final : public Drawable {
public:
    explicit Image(Picture picture = {}, Color color = colors::white);

    [[nodiscard]] RectTransform& rect() const { return _rect; }
    [[nodiscard]] const Picture& picture() const { return _picture; }
    void set_picture(Picture picture) { change(_picture, std::move(picture)); }
    [[nodiscard]] const std::shared_ptr<const Sprite>& sprite() const { return _picture._sprite; }
    void set_sprite(std::shared_ptr<const Sprite> sprite) { set_picture(std::move(sprite)); }

    [[nodiscard]] Color color() const { return _color; }
    void set_color(Color color) { change(_color, color); }
    /// Multiplies the colour. It belongs to the control whose target this image is.
    [[nodiscard]] Color tint() const { return _tint; }
    void set_tint(Color tint) { change(_tint, tint); }

    /// On by default: a sprite without a border is fitted into the rectangle rather than stretched over it.
    void set_preserve_aspect(bool is_preserved) { change(_is_aspect_preserved, is_preserved); }
    /// Reference pixels for each pixel of a sprite's border.
    void set_border_scale(float scale) { change(_border_scale, scale); }

    void draw(DrawList& list) override;

private:
    RectTransform& _rect;
    Picture _picture;
    Color _color;
    Color _tint = colors::white;
    bool _is_aspect_preserved = true;
    float _border_scale = 1.0F;
};

/// A new child node with a rectangle and an image.
Image& create_image(Node& parent, std::string name, const Placement& placement, Picture picture = {},
                    Color color = colors::white);

} // namespace tw
