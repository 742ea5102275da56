/*
 * Swaps the materials of meshes for those of the chosen style group. StyleControl turns the group
 * into a map keyed by original material, and each StyleItem looks up its own originals there when
 * it registers. Items register when enabled and unregister when disabled, but need a control from
 * init() first, so an earlier enabling is remembered until then.
 */
#include "flavours/tilt_cube/style_control.h"

#include "engine/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace tw {

StyleControl::StyleControl(std::vector<StyleGroup> style_groups_list, std::size_t current_style_group_index)
    : _style_groups_list(std::move(style_groups_list)) {
    update_group(current_style_group_index);
}

void StyleControl::update_group(std::size_t index) {
    // An index out of range throws here, before the current style is touched.
    const StyleGroup& group = _style_groups_list.at(index);
    _current_style_group_index = index;
    _current_style_group_map.clear();
    for (const StyleMaterial& entry : group._style_group_list) {
        if (entry._material_original) {
            // When two entries share an original, the later one wins.
            _current_style_group_map[entry._material_original.get()] = entry;
        }
    }
}

Color StyleControl::current_style_group_get_background_color() const {
    return _style_groups_list[_current_style_group_index]._background_color;
}

void StyleControl::register_item(StyleItem& item, bool is_register) {
    const Handle<StyleItem> handle{&item};
    if (!is_register) {
        std::erase(_registered_list, handle);
    } else if (std::find(_registered_list.begin(), _registered_list.end(), handle) == _registered_list.end()) {
        // The search above keeps a repeated registration from adding the item twice or drawing its
        // materials again.
        _registered_list.push_back(handle);
        item.change_style(_current_style_group_map);
    }
}

void StyleControl::style_control_init(const Node& object, StyleControl& control) {
    if (auto* item = object.get<StyleItem>()) {
        item->init(control);
    }
    for (const Node* child : object.children()) {
        // An inactive child is skipped together with everything below it.
        if (child->is_active()) {
            style_control_init(*child, control);
        }
    }
}

void StyleItem::init(StyleControl& control) {
    _style_control = &control;
    // Originals are taken only once, since after a restyling the renderer holds replacements,
    // which are not the map's keys.
    if (_original_materials.empty()) {
        _original_materials = _mesh_renderer.materials();
    }
    if (std::exchange(_is_need_register_on_init, false)) {
        control.register_item(*this, true);
    }
}

void StyleItem::change_style(const StyleMap& map) {
    std::vector<std::shared_ptr<Material>> materials = _mesh_renderer.materials();
    for (std::size_t slot = 0; slot < std::min(materials.size(), _original_materials.size()); ++slot) {
        if (const auto found = map.find(_original_materials[slot].get()); found != map.end()) {
            const auto& choices = found->second._material_replacement;
            // A single choice is taken without drawing from the random generator.
            materials[slot] = choices[choices.size() == 1 ? 0 : random().range(0, static_cast<int>(choices.size()))];
        }
    }
    _mesh_renderer.set_materials(std::move(materials));
}

void StyleItem::on_enable() {
    if (_style_control != nullptr) {
        _style_control->register_item(*this, true);
    } else {
        _is_need_register_on_init = true;
    }
}

void StyleItem::on_disable() {
    if (_style_control != nullptr) {
        _style_control->register_item(*this, false);
    }
}

} // namespace tw
