/*
 * Reads the look of the cube's world from its data and builds nodes with it. The constructor makes
 * one material for each named colour, refines some with glow and radiance, then reads the effects
 * and the style groups. The add_ methods use these later to hang meshes, patches and particle
 * effects under a given parent.
 */
#include "app/tilt/tilt_looks.h"

#include "engine/content.h"
#include "engine/render/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/node.h"

namespace tw {

namespace {

// The maps compare with std::less<>, so a string_view is looked up without making a string of it.
// The result refers into the map and is valid as long as the entry is.
template <class Map>
const auto& require(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) {
        throw ContentError("tilt.json: expected an entry \"" + std::string{name} + "\"");
    }
    return found->second;
}

} // namespace

TiltLooks::TiltLooks(const Data& data, Assets& assets) : _data(data), _assets(assets) {
    // The colours must come first: glows, radiance and styles all look up materials by name, and
    // one without a colour throws.
    for (const auto& [name, color] : data["colors"].members()) {
        _materials[name] = make_material(color.as<Color>());
    }
    for (const auto& [name, glow] : data["glows"].members()) {
        material(name)->set_glow(glow.as<float>());
    }
    for (const auto& [name, radiance] : data["radiance"].members()) {
        material(name)->set_float("Radiance", radiance.as<float>());
    }
    for (const auto& [name, effect] : data["effects"].members()) {
        _effects[name] = ParticleDefinition::read(effect, assets);
    }
    for (const auto& [name, style] : data["styles"].members()) {
        // The size before the group is added is the index that the group will get.
        _style_indexes[name] = _styles.size();
        StyleGroup& group = _styles.emplace_back(StyleGroup{style["background"].as<Color>()});
        for (const auto& [original, replacements] : style["replace"].members()) {
            // The entry shares the very material that the meshes are given, and not a copy.
            StyleMaterial& entry = group._style_group_list.emplace_back(StyleMaterial{material(original)});
            for (const Color color : replacements.as_list<Color>()) {
                // Replacements are made from a colour alone; the glow and radiance set above stay
                // with the original.
                entry._material_replacement.push_back(make_material(color));
            }
            if (entry._material_replacement.empty()) {
                replacements.fail("at least one colour");
            }
        }
    }
}

std::shared_ptr<Material> TiltLooks::material(std::string_view name) const {
    return require(_materials, name);
}

std::size_t TiltLooks::style_index(std::string_view name) const {
    return require(_style_indexes, name);
}

MeshRenderer& TiltLooks::add_mesh(Node& parent, const std::shared_ptr<const Mesh>& mesh, std::string_view material_name,
                                  Vec3 position, Vec3 scale) const {
    Node& node = parent.create_child(std::string{material_name});
    node.set_local_position(position);
    node.set_local_scale(scale);
    return node.add<MeshRenderer>(mesh, material(material_name));
}

Node& TiltLooks::add_patch(Node& parent, float side, float roundness, Color color, float softness) {
    constexpr float lift = 0.008F;
    Node& node = parent.create_child("patch");
    node.set_local_position({0.0F, lift, 0.0F});
    node.set_local_euler({90.0F, 0.0F, 0.0F});
    // The rectangle is centred on the node. A roundness of 1 makes a disc: a side of 0.42 gets a
    // radius of 0.21. A roundness of 0 leaves square corners.
    const RoundedRect shape{
        ._rect = {Vec2{-side / 2.0F}, Vec2{side}}, ._radius = roundness * side / 2.0F, ._softness = softness};
    node.add<ShapeRenderer>(shape).set_color(color);
    return node;
}

Node& TiltLooks::add_effect(Node& parent, std::string_view name) const {
    Node& node = parent.create_child(std::string{name}, false);
    node.add<ParticleSystem>(require(_effects, name));
    return node;
}

// Makes a new instance at every call, so a glow set for one name does not reach another.
std::shared_ptr<Material> TiltLooks::make_material(Color color) const {
    auto made = std::make_shared<Material>(_assets.shader("toy"));
    made->set_color("ColorBase", color);
    return made;
}

} // namespace tw
