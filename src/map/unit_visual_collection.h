#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Sprite;

struct UnitVisual {
    std::string _class;
    std::shared_ptr<const Sprite> _sprite;
};

/// The pictures of the map's locations, by class.
struct UnitVisualCollection {
    /// In the list's order; there may be none.
    [[nodiscard]] std::vector<UnitVisual> get_visual_group_for_class(std::string_view unit_class) const {
        std::vector<UnitVisual> group = _unit_visual_list;
        std::erase_if(group, [unit_class](const UnitVisual& visual) { return visual._class != unit_class; });
        return group;
    }

    std::vector<UnitVisual> _unit_visual_list;
};

} // namespace tw
