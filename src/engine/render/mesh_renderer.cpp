/*
 * Hands the mesh to the draw list with its materials and colour; without a mesh it adds nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace tw {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)) {
    set_material(std::move(material));
}

void MeshRenderer::draw(DrawList& list) {
    if (_mesh) {
        list.add_mesh(*_mesh, materials(), _color);
    }
}

} // namespace tw
