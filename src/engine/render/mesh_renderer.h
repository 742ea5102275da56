#pragma once

#include "engine/color.h"
#include "engine/render/drawable.h"

namespace tw {

class Mesh;

/// Shows a mesh, each submesh in the material of its slot. Opaque copies of one mesh in one material are drawn in
/// a single call.
class MeshRenderer final : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

    [[nodiscard]] const std::shared_ptr<const Mesh>& mesh() const { return _mesh; }
    void set_mesh(std::shared_ptr<const Mesh> mesh) { change(_mesh, std::move(mesh)); }
    /// Multiplies the vertex colours of this copy alone.
    [[nodiscard]] Color color() const { return _color; }
    void set_color(Color color) { change(_color, color); }

    void draw(DrawList& list) override;

private:
    std::shared_ptr<const Mesh> _mesh;
    Color _color = colors::white;
};

} // namespace tw
