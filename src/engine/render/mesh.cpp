/*
 * Checks a mesh's triangles against its vertices and works out its bounds once, at construction.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace tw {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<Indices> submeshes)
    : _vertices(std::move(vertices)), _submeshes(std::move(submeshes)) {
    if (_submeshes.size() > max_submeshes) {
        throw std::invalid_argument("Mesh, there are more than eight submeshes.");
    }
    for (const Indices& indices : _submeshes) {
        // An empty submesh is allowed. It has to be ruled out before `max`, which is undefined for
        // an empty range.
        if (indices.size() % 3 != 0 || (!indices.empty() && std::ranges::max(indices) >= _vertices.size())) {
            throw std::invalid_argument("Mesh, the indices do not make triangles of the vertices.");
        }
    }
    // Starts the box at a real vertex, so that no default corner gets included.
    if (!_vertices.empty()) {
        _bounds = {_vertices.front()._position, _vertices.front()._position};
    }
    for (const MeshVertex& vertex : _vertices) {
        _bounds.include(vertex._position);
    }
}

} // namespace tw
