#pragma once

#include "engine/color.h"
#include "engine/math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tw {

class Drawable;
class Material;
class Mesh;
class Texture;
struct Frame;
struct Piece;
struct Sprite;

struct DrawVertex {
    Vec3 _position{0.0F};
    Vec2 _uv{0.0F};
    Color _color = colors::white;
};

/// Corners in order around it: bottom left, top left, top right, bottom right.
using Quad = std::array<DrawVertex, 4>;

/// How a distance field is cut out, in the field's own values (0 to 1, rising inwards).
struct FieldStyle {
    /// Where the outline lies; lower is bolder.
    float _edge = 0.5F;
    /// Blurs the outline this far to either side, beyond the one pixel that always smooths it.
    float _softness = 0.0F;
};

/// A rounded rectangle that is computed per pixel, and so is sharp at every size. Lengths are in local units.
struct RoundedRect {
    Rect _rect;
    /// At most half the shorter side is used, so a huge radius makes a pill or a disc.
    float _radius = 0.0F;
    Color _color = colors::white;
    /// Makes a vertical gradient, with `_color` at the top.
    std::optional<Color> _bottom_color;
    /// The border lies inside the rectangle, in place of the fill.
    float _border_width = 0.0F;
    Color _border_color = colors::clear;
    /// Blurs the outline this far to either side. A shadow is a dark, soft one that is added first.
    float _softness = 0.0F;
};

/// What drawables add their triangles to. Neighbours that share a material and a clip become one draw call, with
/// shapes, glyphs of one distance field and one picture mixed freely. It needs no GL context.
class DrawList {
public:
    /// `to_clip` takes world space to clip space.
    DrawList(Frame& frame, const Mat4& to_clip, IVec2 screen_size);

    /// Takes over the drawable's transform and material, and lets it draw.
    void add(Drawable& drawable);

    /// From the local space of what is added next to the world.
    [[nodiscard]] const Mat4& transform() const { return _transform; }
    void set_transform(const Mat4& transform) { _transform = transform; }
    /// Null draws plainly. It must live until the frame is drawn, as must every texture and mesh.
    void set_material(const Material* material) { _material = material; }
    /// In screen pixels. It holds until it is set again; nested clips are the caller's to intersect.
    [[nodiscard]] const std::optional<Rect>& clip() const { return _clip; }
    void set_clip(const std::optional<Rect>& clip) { _clip = clip; }
    /// Multiplies the alpha of all that is added until it is set again.
    [[nodiscard]] float alpha() const { return _alpha; }
    void set_alpha(float alpha) { _alpha = alpha; }

    /// Without a texture they take the vertex colours alone.
    void add_triangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                       Texture* texture = nullptr);
    void add_quad(const Quad& quad, Texture* texture = nullptr);
    /// A quad cut out by a distance field.
    void add_glyph(const Quad& quad, Texture& field, FieldStyle style = {});
    void add_rounded_rect(const RoundedRect& shape);
    /// Stretches the sprite over `rect`. Its border, if it has one, takes `border_scale` local units for each of
    /// the picture's pixels; 0 stretches the border along with the rest.
    void add_sprite(const Sprite& sprite, const Rect& rect, Color color = colors::white, float border_scale = 0.0F);
    /// Only in the world. Submesh i wears material i, and is left out when there is none.
    void add_mesh(const Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, Color tint = colors::white);

    /// The camera's rotation, for things that turn to face it.
    [[nodiscard]] Quat view_rotation() const { return _view_rotation; }
    void set_view_rotation(Quat rotation) { _view_rotation = rotation; }

private:
    struct Paint;

    void append(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices, const Paint& paint);
    /// How many screen pixels a local unit covers around that point, along x and along y.
    [[nodiscard]] Vec2 pixels_per_unit(Vec2 point) const;
    /// Nothing for a point behind the camera.
    [[nodiscard]] std::optional<Vec2> to_screen(Vec3 world) const;
    /// A band of rows of `rect`, from its lower to its upper share of the height, on the screen. Nothing unless it
    /// stays a rectangle there, upright or turned a quarter.
    [[nodiscard]] std::optional<Rect> band_on_screen(const Rect& rect, Vec2 rows) const;
    /// For a material that is as opaque as its picture: clips the sprite's piece to the rows that show, and notes
    /// where it hides what lies behind it.
    void fit_to_picture(Piece& piece, const Sprite& sprite, const Rect& rect, Color color) const;
    /// What can be seen of the box around these points of the world.
    [[nodiscard]] Rect visible_bounds(std::span<const Vec3> points) const;
    /// A piece in the present state, with nothing in it yet.
    [[nodiscard]] Piece start_piece(const Rect& bounds) const;

    Frame& _frame;
    Mat4 _to_clip;
    Vec2 _screen_size;
    Mat4 _transform{1.0F};
    Quat _view_rotation{1.0F, 0.0F, 0.0F, 0.0F};
    const Material* _material = nullptr;
    std::optional<Rect> _clip;
    float _alpha = 1.0F;
    int _sort_order = 0;
    float _depth = 0.0F;
    /// Kept between calls to spare allocations.
    std::vector<Vec3> _world_points;
};

} // namespace tw
