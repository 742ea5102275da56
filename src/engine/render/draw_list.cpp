/*
 * Turns shapes, sprites, glyphs and meshes into pieces of a Frame, each with its share of the
 * frame's data, its bounds on the screen and the state to draw it with. add() takes transform,
 * material, sort order and depth from a drawable and then passes the list to its draw(). Flat
 * additions end in append(), which moves vertices to world space, drops what is clear or out of
 * view and copies the rest into the frame. Meshes keep their own vertices and add an instance for
 * each run of submeshes that share a material.
 */
#include "engine/render/draw_list.h"

#include "engine/render/drawable.h"
#include "engine/render/frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {

/// How the triangles of one addition are filled.
struct DrawList::Paint {
    // Zero stands for the vertex colours alone; otherwise it is one of the `fill` values.
    unsigned _fill = 0;
    Texture* _texture = nullptr;
    /// 0 has it worked out from the area that the triangles cover.
    float _picture_scale = 0.0F;
    // Its meaning depends on the fill: a field has its edge in x and softness in w; a shape has
    // half its size in x and y, its radius in z and softness in w.
    Vec4 _outline{0.0F};
    float _border_width = 0.0F;
    Color _border_color = colors::clear;
};

namespace {

// Both triangles share the diagonal from bottom left to top right, in the corner order of Quad.
constexpr std::array<std::uint32_t, 6> quad_indices{0, 1, 2, 0, 2, 3};
constexpr float tiny = 1e-6F;

PackedColor pack(Color color, float alpha) {
    const auto byte = [](float value) {
        // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. Values above 1 are capped, and a
        // NaN fails the comparison and gives 0.
        return static_cast<std::uint8_t>(value > 0.0F ? std::min(value, 1.0F) * 255.0F + 0.5F : 0.0F);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(clamp01(color.a) * alpha)};
}

Quad make_quad(const Rect& rect, const Rect& uv, Color bottom, Color top) {
    const Vec2 high = rect.max();
    return {{{{rect._min, 0.0F}, uv._min, bottom},
             {{rect._min.x, high.y, 0.0F}, {uv._min.x, uv.max().y}, top},
             {{high, 0.0F}, uv.max(), top},
             {{high.x, rect._min.y, 0.0F}, {uv.max().x, uv._min.y}, bottom}}};
}

/// The area of the picture, in its own pixels, that the box around the vertices' coordinates takes in.
float picture_area(std::span<const DrawVertex> vertices, const Texture& texture) {
    // There must be at least one vertex; append() returns before this when there is none.
    Vec2 low = vertices.front()._uv;
    Vec2 high = low;
    for (const DrawVertex& vertex : vertices) {
        low = glm::min(low, vertex._uv);
        high = glm::max(high, vertex._uv);
    }
    const Vec2 size = (high - low) * Vec2{texture.size()};
    // At least one pixel, so that coordinates that all coincide do not cause a division by zero.
    return std::max(size.x * size.y, 1.0F);
}

} // namespace

DrawList::DrawList(Frame& frame, const Mat4& to_clip, IVec2 screen_size)
    : _frame(frame), _to_clip(to_clip), _screen_size(screen_size) {}

// Clip and alpha are not reset here, so they carry over from one drawable to the next.
void DrawList::add(Drawable& drawable) {
    _transform = drawable.node().local_to_world();
    _material = drawable.material().get();
    _sort_order = drawable.sort_order();
    // Column 3 is the drawable's origin, so one depth stands for all its pieces, however far they
    // reach.
    _depth = (_to_clip * _transform[3]).z;
    drawable.draw(*this);
}

void DrawList::add_triangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                             Texture* texture) {
    append(vertices, indices, {._fill = texture != nullptr ? fill::picture : 0, ._texture = texture});
}

void DrawList::add_quad(const Quad& quad, Texture* texture) {
    add_triangles(quad, quad_indices, texture);
}

void DrawList::add_glyph(const Quad& quad, Texture& field, FieldStyle style) {
    append(quad, quad_indices,
           {._fill = fill::field, ._texture = &field, ._outline = {style._edge, 0.0F, 0.0F, style._softness}});
}

void DrawList::add_rounded_rect(const RoundedRect& shape) {
    const Rect& rect = shape._rect;
    const Vec2 density = pixels_per_unit(rect.center());
    // A shape seen edge-on or scaled to nothing stops here, before the division by `density`
    // below.
    if (rect.is_empty() || std::min(density.x, density.y) < tiny) {
        return;
    }
    const Color bottom = shape._bottom_color.value_or(shape._color);
    // Upright edges need no smoothing, so a plain rectangle can go as a simple quad. A turned one
    // takes the longer way below.
    const bool is_upright = _transform[0].y == 0.0F && _transform[1].x == 0.0F;
    if (is_upright && shape._radius <= 0.0F && shape._softness <= 0.0F && shape._border_width <= 0.0F) {
        add_quad(make_quad(rect, {Vec2{0.0F}, Vec2{1.0F}}, bottom, shape._color));
        return;
    }
    const Vec2 half = rect._size * 0.5F;
    // Room for the blur, and for the pixel that smooths the edge.
    const Vec2 reach = half + shape._softness + 1.0F / density;
    // The coordinates are offsets from the centre in local units. A rectangle of 100 by 40 with
    // softness 4, at two pixels per unit, reaches 54.5 by 24.5, and its radius is capped at 20.
    // Without a width the border is made clear, so that append() does not take it for something
    // visible.
    append(make_quad({rect.center() - reach, reach * 2.0F}, {-reach, reach * 2.0F}, bottom, shape._color), quad_indices,
           {._fill = fill::shape,
            ._outline = {half, std::clamp(shape._radius, 0.0F, std::min(half.x, half.y)), shape._softness},
            ._border_width = shape._border_width,
            ._border_color = shape._border_width > 0.0F ? shape._border_color : colors::clear});
}

void DrawList::add_sprite(const Sprite& sprite, const Rect& rect, Color color, float border_scale) {
    const Vec2 density = pixels_per_unit(rect.center());
    Paint paint{._fill = fill::picture, ._texture = sprite._texture.get()};
    if (border_scale <= 0.0F || sprite._border == Vec4{0.0F}) {
        // Screen pixels for each pixel of the picture. A picture of 400 by 400 over 100 by 25
        // units, at two pixels per unit, has 0.5 and 0.125, whose geometric mean is 0.25. The
        // absolute value allows for a mirrored rectangle.
        const Vec2 scale = glm::abs(density * rect._size / sprite.size());
        paint._picture_scale = std::sqrt(scale.x * scale.y);
        const std::size_t first_piece = _frame._pieces.size();
        append(make_quad(rect, {Vec2{0.0F}, Vec2{1.0F}}, color, color), quad_indices, paint);
        // append() may have dropped the quad, and then the last piece belongs to an earlier
        // addition and must not be touched.
        if (_frame._pieces.size() > first_piece) {
            fit_to_picture(_frame._pieces.back(), sprite, rect, color);
        }
        return;
    }
    if (rect.is_empty()) {
        return;
    }
    const Vec2 low{sprite._border.x, sprite._border.y};
    const Vec2 high{sprite._border.z, sprite._border.w};
    // Rims that do not fit shrink together, so that round corners stay round.
    const Vec2 room = rect._size / glm::max(low + high, tiny);
    const float scale = std::min({border_scale, room.x, room.y});
    // Measured on the rims, since the middle stretches by a different amount.
    paint._picture_scale = scale * std::max(density.x, density.y);

    // Four cuts along each axis make nine cells. Corners keep their proportions, edge cells
    // stretch along one axis and the middle along both.
    const std::array<Vec2, 4> cuts{rect._min, rect._min + low * scale, rect.max() - high * scale, rect.max()};
    const std::array<Vec2, 4> uv_cuts{Vec2{0.0F}, low / sprite.size(), 1.0F - high / sprite.size(), Vec2{1.0F}};
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t y = 0; y < 4; ++y) {
        for (std::uint32_t x = 0; x < 4; ++x) {
            vertices.push_back({{cuts[x].x, cuts[y].y, 0.0F}, {uv_cuts[x].x, uv_cuts[y].y}, color});
            // `at` is the lower left corner of a cell, and at + 4 lies above it. The last row and
            // column only close cells, so they start none.
            if (const std::uint32_t at = y * 4 + x; x < 3 && y < 3) {
                indices.insert(indices.end(), {at, at + 4, at + 5, at, at + 5, at + 1});
            }
        }
    }
    append(vertices, indices, paint);
}

void DrawList::add_mesh(const Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, Color tint) {
    // The mesh is tested as a whole, by the corners of its box in the world, before any submesh is
    // looked at.
    const Bounds box = mesh.bounds().transformed(_transform);
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = box.corner(static_cast<int>(i));
    }
    const Rect bounds = visible_bounds(corners);
    if (bounds.is_empty()) {
        return;
    }
    const std::size_t slots = std::min(materials.size(), mesh.submeshes().size());
    for (std::size_t first = 0, end = 0; first < slots; first = end) {
        // Materials A, A, B give one piece for submeshes 0 and 1 and another for 2. Each entry
        // equals itself, so `end` moves on at least once per round.
        while (end < slots && materials[end] == materials[first]) {
            ++end;
        }
        if (materials[first]) {
            Piece& piece = _frame._pieces.emplace_back(start_piece(bounds));
            // Replaces the material that start_piece() took from the list. It is a plain pointer,
            // so the material must outlive the frame's drawing.
            piece._material = materials[first].get();
            piece._part = {&mesh, first, end - first};
            // Here the range counts instances; in append() it counts indices.
            piece._first = _frame._instances.size();
            piece._count = 1;
            _frame._instances.push_back({_transform, tint.with_alpha(tint.a * _alpha)});
        }
    }
}

void DrawList::append(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                      const Paint& paint) {
    // A visible border is enough to keep an addition whose vertices are all clear.
    const bool is_clear = paint._border_color.a <= 0.0F && std::ranges::all_of(vertices, [](const DrawVertex& vertex) {
                              return vertex._color.a <= 0.0F;
                          });
    if (is_clear || _alpha <= 0.0F || vertices.empty() || indices.empty()) {
        return;
    }
    _world_points.clear();
    for (const DrawVertex& vertex : vertices) {
        _world_points.emplace_back(_transform * Vec4{vertex._position, 1.0F});
    }
    const Rect bounds = visible_bounds(_world_points);
    if (bounds.is_empty()) {
        return;
    }

    // `piece` refers into the frame's own list, so add no other piece while it is in use.
    Piece& piece = _frame._pieces.emplace_back(start_piece(bounds));
    piece._first = _frame._indices.size();
    piece._count = indices.size();
    // The range starts inside out, so that the points can only narrow `_nearest` down and push
    // `_farthest` up.
    piece._nearest = 1.0F;
    piece._farthest = -1.0F;
    for (const Vec3& point : _world_points) {
        const Vec4 clip = _to_clip * Vec4{point, 1.0F};
        // A point behind the camera counts as the nearest of all.
        const float depth = clip.w > tiny ? clip.z / clip.w : -1.0F;
        piece._nearest = std::min(piece._nearest, depth);
        piece._farthest = std::max(piece._farthest, depth);
    }
    piece._fills = paint._fill;
    if (paint._fill == fill::field) {
        piece._field = paint._texture;
    } else if (paint._fill == fill::picture) {
        piece._picture = paint._texture;
        // The scale is a ratio of lengths, hence the root: 100 by 100 screen pixels that show 200
        // by 200 of the picture give 0.5.
        piece._picture_scale = paint._picture_scale > 0.0F
                                   ? paint._picture_scale
                                   : std::sqrt(piece._area / picture_area(vertices, *paint._texture));
    }

    // Indices arrive counted from the addition's own first vertex. With 6 vertices in the frame,
    // 0, 1, 2 become 6, 7, 8, so the base is taken before any vertex is added.
    const auto base = static_cast<std::uint32_t>(_frame._vertices.size());
    for (const std::uint32_t index : indices) {
        _frame._indices.push_back(base + index);
    }
    const PackedColor border_color = pack(paint._border_color, _alpha);
    // The kind of fill travels with each vertex, which is what lets shapes, glyphs and pictures
    // share a draw call.
    const Vec2 style{static_cast<float>(paint._fill), paint._border_width};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _frame._vertices.push_back(
            {_world_points[i], vertices[i]._uv, pack(vertices[i]._color, _alpha), border_color, paint._outline, style});
    }
}

Vec2 DrawList::pixels_per_unit(Vec2 point) const {
    // Projects the point and its neighbours one local unit along x and y, and measures the gaps in
    // pixels. If one of them lies behind the camera, the answer falls back to 1.
    const Vec3 origin{_transform * Vec4{point, 0.0F, 1.0F}};
    const std::optional<Vec2> here = to_screen(origin);
    const std::optional<Vec2> right = to_screen(origin + Vec3{_transform[0]});
    const std::optional<Vec2> above = to_screen(origin + Vec3{_transform[1]});
    return here && right && above ? Vec2{glm::distance(*here, *right), glm::distance(*here, *above)} : Vec2{1.0F};
}

std::optional<Vec2> DrawList::to_screen(Vec3 world) const {
    const Vec4 clip = _to_clip * Vec4{world, 1.0F};
    // Dividing by a w near zero would blow up, and by a negative one would mirror the point.
    if (clip.w < tiny) {
        return std::nullopt;
    }
    // Clip space runs from -1 to 1, so 0 on a screen 800 wide lands at 400.
    return (Vec2{clip} / clip.w + 1.0F) * 0.5F * _screen_size;
}

std::optional<Rect> DrawList::band_on_screen(const Rect& rect, Vec2 rows) const {
    const float bottom = rect._min.y + rect._size.y * rows.x;
    const float top = rect._min.y + rect._size.y * rows.y;
    const std::array<Vec2, 4> local{Vec2{rect._min.x, bottom}, Vec2{rect._min.x, top}, Vec2{rect.max().x, top},
                                    Vec2{rect.max().x, bottom}};
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<Vec2> corner = to_screen(Vec3{_transform * Vec4{local[i], 0.0F, 1.0F}});
        if (!corner) {
            return std::nullopt;
        }
        corners[i] = *corner;
    }
    // A hundredth of a pixel absorbs the rounding of the transforms.
    constexpr float slack = 0.01F;
    const auto same = [](float first, float second) { return std::abs(first - second) < slack; };
    const bool is_upright = same(corners[0].x, corners[1].x) && same(corners[2].x, corners[3].x) &&
                            same(corners[0].y, corners[3].y) && same(corners[1].y, corners[2].y);
    const bool is_turned = same(corners[0].y, corners[1].y) && same(corners[2].y, corners[3].y) &&
                           same(corners[0].x, corners[3].x) && same(corners[1].x, corners[2].x);
    if (!is_upright && !is_turned) {
        return std::nullopt;
    }
    // Corners 0 and 2 are opposite, so they span the box whichever way it is turned or mirrored.
    const Vec2 low = glm::min(corners[0], corners[2]);
    return Rect{low, glm::max(corners[0], corners[2]) - low};
}

void DrawList::fit_to_picture(Piece& piece, const Sprite& sprite, const Rect& rect, Color color) const {
    if (_material == nullptr || !_material->is_as_opaque_as_picture()) {
        return;
    }
    // Needs the `_picture_scale` that append() has stored. Without rows the piece stays as it is.
    const std::optional<Texture::Rows> rows = sprite._texture->rows_at(piece._picture_scale);
    if (!rows) {
        return;
    }
    // Half a pixel beyond each side of what shows, and within each side of what hides, for the pixels that an edge
    // passes through.
    constexpr float margin = 0.5F;
    if (const std::optional<Rect> showing = band_on_screen(rect, rows->_visible)) {
        // If the band from 0.25 to 0.75 shows, a sprite from 100 to 300 is kept from 149.5 to
        // 250.5.
        const Rect wider{showing->_min - margin, showing->_size + 2.0F * margin};
        piece._clip = piece._clip ? piece._clip->intersection(wider) : wider;
        piece._bounds = piece._bounds.intersection(wider);
    }
    // A tint or list alpha below 1 lets the background through, so then nothing counts as hidden.
    const bool is_opaque = color.a >= 1.0F && _alpha >= 1.0F && rows->_opaque.x < rows->_opaque.y;
    if (const std::optional<Rect> hiding = is_opaque ? band_on_screen(rect, rows->_opaque) : std::nullopt) {
        // Uses the bounds as narrowed above, so it must come after them.
        piece._opaque = Rect{hiding->_min + margin, hiding->_size - 2.0F * margin}.intersection(piece._bounds);
    }
}

Rect DrawList::visible_bounds(std::span<const Vec3> points) const {
    const Rect screen{Vec2{0.0F}, _screen_size};
    const Rect window = _clip ? screen.intersection(*_clip) : screen;
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec3& point : points) {
        const std::optional<Vec2> seen = to_screen(point);
        if (!seen) {
            // A box that reaches behind the camera has no sound outline on the screen, so it
            // counts as filling the window rather than being dropped.
            return window;
        }
        low = glm::min(low, *seen);
        high = glm::max(high, *seen);
    }
    return window.intersection({low, high - low});
}

Piece DrawList::start_piece(const Rect& bounds) const {
    // `_area` is fixed here; when fit_to_picture() narrows `_bounds` later, it stays as it was.
    return {._material = _material,
            ._clip = _clip,
            ._bounds = bounds,
            ._area = bounds._size.x * bounds._size.y,
            ._sort_order = _sort_order,
            ._depth = _depth};
}

} // namespace tw
