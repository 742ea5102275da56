/*
 * Joins rows of vertices into triangles and gathers these in one index list per slot. Slot, colour
 * and placement take effect as a surface is added, so they must be set before it. A lathe only
 * makes its rows and hands them to the surface code, which merges repeated vertices and then
 * passes each triangle through a check of its area and winding.
 */
#include "presentation/appearance/meshes/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float least_area = 1e-8F;

bool is_same(const MeshVertex& first, const MeshVertex& second) {
    return first._position == second._position && first._normal == second._normal && first._uv == second._uv &&
           first._color == second._color;
}

} // namespace

void MeshBuilder::set_placement(Vec3 position, Quat rotation) {
    _position = position;
    _rotation = rotation;
}

void MeshBuilder::add_surface(const std::vector<Row>& rows) {
    // Equal vertices of a row, as along a lathe's axis and at its seam, become one, which is then shaded once.
    std::vector<std::uint32_t> at;
    for (const Row& row : rows) {
        const auto row_start = static_cast<std::uint32_t>(_vertices.size());
        for (const MeshVertex& vertex : row) {
            const MeshVertex placed{._position = _position + _rotation * vertex._position,
                                    ._normal = _rotation * glm::normalize(vertex._normal),
                                    ._uv = vertex._uv,
                                    ._color = vertex._color * _color};
            // The search begins at this row's first vertex, so equal vertices of two different
            // rows stay apart and keep their own shading.
            auto index = row_start;
            while (index < _vertices.size() && !is_same(_vertices[index], placed)) {
                ++index;
            }
            if (index == _vertices.size()) {
                _vertices.push_back(placed);
            }
            at.push_back(index);
        }
    }

    const std::size_t length = rows.front().size();
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < length; ++column) {
            // With rows of 4, row 1 and column 2 give corner 6, and the quad is 6, 7, 11, 10. This
            // holds only if every row has the first one's length.
            const std::size_t corner = row * length + column;
            add_triangle(at[corner], at[corner + 1], at[corner + length + 1]);
            add_triangle(at[corner], at[corner + length + 1], at[corner + length]);
        }
    }
}

void MeshBuilder::add_lathe(const std::vector<LathePoint>& profile, int segments) {
    std::vector<Row> rows;
    for (const LathePoint& point : profile) {
        Row& row = rows.emplace_back();
        for (int segment = 0; segment <= segments; ++segment) {
            // The modulo gives the last vertex exactly the first one's direction. The rounded sine
            // of a full turn is not quite 0, which would leave the seam unmerged.
            const Vec2 outward = direction_at(static_cast<float>(segment % segments) / static_cast<float>(segments));
            row.push_back({._position = {outward * point._radius, point._z},
                           ._normal = {outward * point._normal.x, point._normal.y}});
        }
    }
    add_surface(rows);
}

std::shared_ptr<const Mesh> MeshBuilder::build() const {
    return std::make_shared<const Mesh>(_vertices, _submeshes);
}

void MeshBuilder::add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = _vertices[a]._position;
    const Vec3 front = glm::cross(_vertices[b]._position - origin, _vertices[c]._position - origin);
    if (glm::length(front) < least_area) {
        return;
    }
    // The normals decide the winding, so callers may list rows and columns in either direction.
    if (glm::dot(front, _vertices[a]._normal + _vertices[b]._normal + _vertices[c]._normal) < 0.0F) {
        std::swap(b, c);
    }
    // If slot 2 is the first one used, this makes three lists, of which the first two are empty.
    _submeshes.resize(std::max(_submeshes.size(), _slot + 1));
    _submeshes[_slot].insert(_submeshes[_slot].end(), {a, b, c});
}

Vec2 direction_at(float turns) {
    return {std::cos(2.0F * pi * turns), std::sin(2.0F * pi * turns)};
}

} // namespace tw
