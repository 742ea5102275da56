#pragma once

#include "app/tilt/tilt_meshes.h"
#include "engine/data.h"
#include "engine/render/particle_definition.h"
#include "flavours/tilt_cube/style_control.h"

#include <string>
#include <string_view>

namespace tw {

class Assets;

/// What the cube's world is made of: its meshes, and the materials, styles and effects of tilt.json.
class TiltLooks {
public:
    TiltLooks(const Data& data, Assets& assets);

    [[nodiscard]] const TiltMeshes& meshes() const { return _meshes; }
    /// Throws ContentError for a name that the file lacks, as do the other look-ups.
    [[nodiscard]] std::shared_ptr<Material> material(std::string_view name) const;
    [[nodiscard]] Color color(std::string_view name) const { return _data["colors"][name].as<Color>(); }
    [[nodiscard]] const std::vector<StyleGroup>& styles() const { return _styles; }
    [[nodiscard]] std::size_t style_index(std::string_view name) const;

    /// A child that shows a mesh in one material.
    MeshRenderer& add_mesh(Node& parent, const std::shared_ptr<const Mesh>& mesh, std::string_view material_name,
                           Vec3 position = Vec3{0.0F}, Vec3 scale = Vec3{1.0F}) const;
    /// A child that shows a rounded square lying flat.
    static Node& add_patch(Node& parent, float side, float roundness, Color color, float softness = 0.0F);
    /// An inactive child that plays the effect when it is activated.
    Node& add_effect(Node& parent, std::string_view name) const;

private:
    [[nodiscard]] std::shared_ptr<Material> make_material(Color color) const;

    Data _data;
    Assets& _assets;
    TiltMeshes _meshes;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _materials;
    std::map<std::string, ParticleDefinition, std::less<>> _effects;
    std::vector<StyleGroup> _styles;
    std::map<std::string, std::size_t, std::less<>> _style_indexes;
};

} // namespace tw
