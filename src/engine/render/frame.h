#pragma once

#include "engine/color.h"
#include "engine/math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

class Material;
class Mesh;
class Texture;

/// The ways in which a flat triangle is filled, besides with its plain colour: bits, so that a batch can mix them.
namespace fill {
inline constexpr unsigned picture = 1;
inline constexpr unsigned field = 2;
inline constexpr unsigned shape = 4;
inline constexpr unsigned any = picture | field | shape;
} // namespace fill

using PackedColor = std::array<std::uint8_t, 4>;

/// The one vertex of sprites, glyphs and shapes, which is why they can share a draw call.
struct FlatVertex {
    Vec3 _position;
    /// For a shape, the place relative to its centre.
    Vec2 _uv;
    PackedColor _color;
    PackedColor _border_color;
    /// A shape's half size, radius and softness, or a glyph's edge (x) and softness (w).
    Vec4 _outline;
    /// The fill's bit, and a shape's border width.
    Vec2 _style;
};

struct MeshInstance {
    Mat4 _transform;
    Color _tint;
};

/// Neighbouring submeshes of one mesh in one material.
struct MeshPart {
    const Mesh* _mesh = nullptr;
    std::size_t _first_submesh = 0;
    std::size_t _submesh_count = 0;

    bool operator==(const MeshPart&) const = default;
};

/// Something to draw in one state: flat triangles, or copies of a mesh part.
struct Piece {
    const Material* _material = nullptr;
    /// No mesh for flat triangles.
    MeshPart _part;
    /// Among the frame's indices, or for a mesh among its instances.
    std::size_t _first = 0;
    std::size_t _count = 0;

    unsigned _fills = 0;
    Texture* _picture = nullptr;
    /// Screen pixels for each of the picture's own.
    float _picture_scale = 0.0F;
    Texture* _field = nullptr;
    std::optional<Rect> _clip;

    /// Both in screen pixels.
    Rect _bounds;
    float _area = 0.0F;
    /// Screen pixels where it hides whatever was drawn there before it, unless that lies nearer; empty for most.
    Rect _opaque;
    /// For flat things, the depths of the nearest and the farthest corner, from -1 to 1.
    float _nearest = -1.0F;
    float _farthest = 1.0F;
    int _sort_order = 0;
    float _depth = 0.0F;

    [[nodiscard]] bool is_mesh() const { return _part._mesh != nullptr; }
    [[nodiscard]] bool is_opaque_mesh() const;
};

/// All that one pass draws. A DrawList fills it, and each of its pieces ends as a draw call.
struct Frame {
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<MeshInstance> _instances;
    std::vector<Piece> _pieces;

    void clear();
    /// Opaque meshes first, with equal ones side by side; then the rest by sort order and from far to near.
    void sort_for_world();
    /// Joins neighbouring pieces that can share a draw call. Pieces of at least `large_area` stay apart from other
    /// fills, since a shader that can do more is slower on every pixel.
    void batch(float large_area);
    /// Clips flat pieces to what the opaque parts of later ones leave showing, and drops those that none of shows.
    /// It reads the materials, and so belongs after sorting and batching.
    void leave_out_hidden();
};

/// The smallest rectangle around both; an empty one counts for nothing.
[[nodiscard]] Rect enclose(const Rect& first, const Rect& second);

} // namespace tw
