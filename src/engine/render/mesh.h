#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/handle.h"

#include <cstdint>
#include <vector>

namespace tw {

struct MeshVertex {
    Vec3 _position{0.0F};
    Vec3 _normal{0.0F, 0.0F, -1.0F};
    Vec2 _uv{0.0F};
    Color _color = colors::white;
};

/// Triangles in up to eight submeshes, one for each material slot. A triangle's front is the side from which its
/// corners run clockwise, which is the side that cross(b - a, c - a) points to. A mesh never changes; it is shared
/// as `std::shared_ptr<const Mesh>` and uploaded when it is first drawn.
class Mesh final : public Object {
public:
    static constexpr std::size_t max_submeshes = 8;
    using Indices = std::vector<std::uint32_t>;

    /// Throws std::invalid_argument for too many submeshes, a broken triangle or an index past the vertices.
    Mesh(std::vector<MeshVertex> vertices, std::vector<Indices> submeshes);

    [[nodiscard]] const std::vector<MeshVertex>& vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<Indices>& submeshes() const { return _submeshes; }
    [[nodiscard]] const Bounds& bounds() const { return _bounds; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<Indices> _submeshes;
    Bounds _bounds;
};

} // namespace tw
