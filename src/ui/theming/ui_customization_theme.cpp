#include "ui/theming/ui_customization_theme.h"

#include <algorithm>

namespace tw {

Padding UICustomPadding::convert_to_raycast_padding(float width, float height) const {
    const Vec2 scale = Vec2{width, height} / _size_parent;
    return {scale.x * _left, scale.y * _bottom, scale.x * _right, scale.y * _top};
}

std::optional<Color> UICustomizationTheme::get_color_by_name(std::string_view name) const {
    const auto found = std::find_if(_text_to_color_list.rbegin(), _text_to_color_list.rend(),
                                    [name](const UICustomizationTextToColor& entry) { return entry._text == name; });
    return found != _text_to_color_list.rend() ? std::optional{found->_color} : std::nullopt;
}

} // namespace tw
