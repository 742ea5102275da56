#pragma once

#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace tw {

/// One point of the profile of a solid that is turned about the z axis.
struct LathePoint {
    float _radius = 0.0F;
    float _z = 0.0F;
    /// Its outward and its z part.
    Vec2 _normal{1.0F, 0.0F};
};

/// Collects the surfaces of a generated mesh. Triangles are wound so that they face the way of their normals.
class MeshBuilder {
public:
    using Row = std::vector<MeshVertex>;

    // These hold for all that is added afterwards.
    void set_slot(std::size_t slot) { _slot = slot; }
    /// Multiplies the vertices' own colours.
    void set_color(Color color) { _color = color; }
    void set_placement(Vec3 position, Quat rotation);

    /// Joins rows of one length into a surface. Triangles without an area are left out, so a row may be a point.
    void add_surface(const std::vector<Row>& rows);
    void add_lathe(const std::vector<LathePoint>& profile, int segments);

    [[nodiscard]] std::shared_ptr<const Mesh> build() const;

private:
    void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<MeshVertex> _vertices;
    std::vector<Mesh::Indices> _submeshes;
    std::size_t _slot = 0;
    Color _color = colors::white;
    Vec3 _position{0.0F};
    Quat _rotation{1.0F, 0.0F, 0.0F, 0.0F};
};

/// The unit vector at that fraction of a full turn from +x towards +y.
[[nodiscard]] Vec2 direction_at(float turns);

} // namespace tw
