#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <vector>

namespace tw {

class Material;
class MeshRenderer;
class StyleItem;

struct StyleMaterial {
    std::shared_ptr<Material> _material_original;
    /// Not empty.
    std::vector<std::shared_ptr<Material>> _material_replacement;
};

struct StyleGroup {
    Color _background_color = colors::clear;
    std::vector<StyleMaterial> _style_group_list;
};

/// By the original material.
using StyleMap = std::map<const Material*, StyleMaterial>;

/// Dresses the meshes of a level in the materials of the current style.
class StyleControl final : public Component {
public:
    explicit StyleControl(std::vector<StyleGroup> style_groups_list, std::size_t current_style_group_index = 0);

    /// Items that are registered already keep their materials.
    void update_group(std::size_t index);
    [[nodiscard]] Color current_style_group_get_background_color() const;
    [[nodiscard]] const StyleMap& current_style_group_get_map() const { return _current_style_group_map; }

    /// A newly registered item is restyled at once.
    void register_item(StyleItem& item, bool is_register);
    /// Sets up the items on the node and on its active children.
    static void style_control_init(const Node& object, StyleControl& control);

private:
    std::vector<Handle<StyleItem>> _registered_list;
    std::vector<StyleGroup> _style_groups_list;
    std::size_t _current_style_group_index = 0;
    StyleMap _current_style_group_map;
};

/// A mesh that follows the style. It draws its materials anew whenever it is enabled.
class StyleItem final : public Component {
public:
    explicit StyleItem(MeshRenderer& mesh_renderer) : _mesh_renderer(mesh_renderer) {}

    void init(StyleControl& control);
    void change_style(const StyleMap& map);

private:
    void on_enable() override;
    void on_disable() override;

    MeshRenderer& _mesh_renderer;
    StyleControl* _style_control = nullptr;
    std::vector<std::shared_ptr<Material>> _original_materials;
    bool _is_need_register_on_init = false;
};

} // namespace tw
