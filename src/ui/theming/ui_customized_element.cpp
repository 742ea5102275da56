#include "ui/theming/ui_customized_element.h"

#include "core/components.h"
#include "core/utilities/tools_colors.h"
#include "engine/text/text.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/selectable.h"
#include "ui/theming/ui_customization_manager.h"

namespace tw {
namespace {

using Type = UICustomizationElementType;

void change_position(const UICustomPadding& padding, RectTransform& rect, const RectTransform* parent) {
    if (parent == nullptr) {
        return;
    }
    const Padding scaled = padding.convert_to_raycast_padding(parent->size().x, parent->size().y);
    if (padding._left >= 0.0F || padding._bottom >= 0.0F) {
        rect.set_offset_min({scaled._left, scaled._bottom});
    }
    if (padding._right >= 0.0F || padding._top >= 0.0F) {
        rect.set_offset_max({-scaled._right, -scaled._top});
    }
}

void change_color(Image* image, Color color) {
    if (image != nullptr) {
        image->set_color(color);
    }
}

void change_picture(Image* image, const Picture& picture) {
    if (image != nullptr) {
        image->set_picture(picture);
    }
}

void change_image(const UICustomLayerImage& layer, Image* image, std::optional<Color> color = std::nullopt) {
    if (image != nullptr) {
        image->set_picture(layer._sprite);
        image->set_color(color.value_or(layer._color));
        change_position(layer._position, image->rect(), image->rect().parent_rect());
    }
}

void change_text(Text* text, const UICustomText& part, Color background_color) {
    if (text == nullptr) {
        return;
    }
    if (part._is_auto_size) {
        text->set_auto_size(true);
    } else if (part._size > 0.0F) {
        text->set_font_size(part._size);
    }
    if (!part._font.empty()) {
        text->set_font(part._font);
    }

    TextStyle style = part._material.value_or(text->style());
    if (part._use_dark_accent_color) {
        style._face_color = UICustomizedElement::create_dark_accent_color(background_color);
    } else if (part._color.a > 0.0F) {
        style._face_color = part._color;
    } else if (part._material) {
        style._face_color = colors::white;
    }
    text->set_style(style);

    if (auto* rect = text->node().get<RectTransform>()) {
        change_position(part._position, *rect, rect->parent_rect());
    }
}

} // namespace

UICustomizedElement::UICustomizedElement(Components& components, UICustomizationElementType type,
                                         const UICustomizedParts& parts)
    : _components(components), _ui_customization_element_type(type), _parts(parts), _rect_transform(rect_of(node())) {
    _rect_transform._on_size_changed.connect(*this, [this] { activation(); });
}

Color UICustomizedElement::create_dark_accent_color(Color color) {
    return ToolsColors::multiply_factor(color, 1.0F, 1.2F, 0.6F);
}

void UICustomizedElement::on_enable() {
    activation();
}

void UICustomizedElement::on_disable() {
    if (UICustomizationManager* manager = _components._ui_customization_manager) {
        manager->register_element(*this, false);
    }
}

void UICustomizedElement::activation() {
    UICustomizationManager* manager = _components._ui_customization_manager;
    if (manager != nullptr && is_active_and_enabled() && !std::exchange(_registered_outside, false)) {
        manager->register_element(*this, true);
    }
}

void UICustomizedElement::refresh(bool is_force_refresh) {
    change_theme_if_needed(_selected_ui_custom_theme, is_force_refresh);
}

void UICustomizedElement::change_theme_if_needed(const UICustomizationTheme* theme, bool is_force_refresh) {
    if (theme != nullptr && (is_force_refresh || theme != _selected_ui_custom_theme || _was_skinned_without_size)) {
        _selected_ui_custom_theme = theme;
        _was_skinned_without_size = _rect_transform.rect().is_empty();
        skin(*theme);
    }
}

void UICustomizedElement::set_soft_enable(bool is_enabled, bool is_force_update) {
    const Type type = _ui_customization_element_type;
    const bool has_changed = std::exchange(_is_soft_enabled, is_enabled) != is_enabled;
    const bool can_grey = type == Type::button_short || type == Type::button_tall || type == Type::slider;
    if (can_grey && (has_changed || is_force_update)) {
        refresh(true);
    }
}

const UICustomizationTheme* UICustomizedElement::get_selected_ui_custom_theme() const {
    const UICustomizationManager* manager = _components._ui_customization_manager;
    return _selected_ui_custom_theme != nullptr || manager == nullptr ? _selected_ui_custom_theme
                                                                      : manager->get_selected_custom_theme();
}

Color UICustomizedElement::get_base_color(Color default_color, bool is_search_by_text) const {
    if (_use_custom_color) {
        return _custom_color;
    }
    std::string_view name;
    if (_find_color_by_name) {
        name = _use_name_for_color;
    } else if (is_search_by_text && _parts._text_component != nullptr) {
        name = _parts._text_component->text();
    }
    const UICustomizationTheme* theme = get_selected_ui_custom_theme();
    return name.empty() || theme == nullptr ? default_color : theme->get_color_by_name(name).value_or(colors::clear);
}

void UICustomizedElement::skin(const UICustomizationTheme& theme) {
    switch (_ui_customization_element_type) {
    case Type::button_long:
        skin_button(theme._button_long);
        break;
    case Type::button_levels:
        skin_button(theme._button_levels);
        break;
    case Type::button_short:
        skin_button(theme._button_short, _is_soft_enabled);
        break;
    case Type::button_tall:
        skin_button(theme._button_tall, _is_soft_enabled);
        break;
    case Type::button_small:
        skin_button(theme._button_small, true);
        break;
    case Type::button_round:
        change_button_icon(theme._button_round._button_icon, change_button(theme._button_round._button, true));
        break;
    case Type::buttons_bar:
        skin_buttons_bar(theme._buttons_bar);
        break;
    case Type::slider:
        skin_slider(theme._slider);
        break;
    case Type::drawer_add:
        change_button(theme._drawer._button_add, true);
        break;
    case Type::drawer_remove:
        change_button(theme._drawer._button_remove, true);
        break;
    case Type::card:
        change_image(theme._card._card, _parts._image_background);
        break;
    case Type::unknown:
        break;
    }
}

void UICustomizedElement::skin_button(const UICustomizationThemeButtonLong& part) {
    change_text(_parts._text_component, part._text, change_button(part._button, true));
}

void UICustomizedElement::skin_button(const UICustomizationThemeButtonShort& part, bool is_enabled) {
    const Color base_color = change_button(part._button, is_enabled);
    change_text(_parts._text_component, part._text, base_color);
    change_button_icon(part._button_icon, base_color);
}

void UICustomizedElement::skin_buttons_bar(const UICustomizationThemeButtonsBar& part) const {
    const UICustomizedButtonsBar& bar = _parts._customized_buttons_bar;
    change_picture(_parts._image_foreground, part._background);
    change_color(_parts._image_background, part._color_background);
    change_color(_parts._image_foreground, part._color_foreground);
    change_color(bar._image_transition, part._color_transition);
    change_color(bar._image_transition_below, part._color_transition_below);
    change_color(bar._image_under_bar, part._color_under_bar);
    if (bar._horizontal_layout_group != nullptr) {
        bar._horizontal_layout_group->_definition._spacing = part._icons_spacing;
    }
    change_text(_parts._text_component, part._text, part._color_background);
    change_text(bar._text_component, part._text_under_bar, part._color_under_bar);
}

void UICustomizedElement::skin_slider(const UICustomizationThemeSlider& part) const {
    const UICustomizedSlider& slider = _parts._customized_slider;
    const Color base = _is_soft_enabled ? get_base_color(part._slider_middle._color, false) : _default_color_disabled;
    const Color accent = create_dark_accent_color(base);
    change_image(part._slider_background, slider._slider_back, _is_soft_enabled ? accent : base);
    change_image(part._slider_front, slider._slider_front);
    change_image(part._slider_middle, slider._slider_middle, _is_soft_enabled ? base : accent);
    change_image(part._knob_background, slider._knob_back, base);
    change_image(part._knob_front, slider._knob_front);
}

Color UICustomizedElement::change_button(const UICustomButton& part, bool is_enabled) {
    change_picture(_parts._image_background, part._background);
    change_picture(_parts._image_foreground, part._foreground);
    change_color(_parts._image_foreground, part._foreground_color);
    Selectable* button = _parts._button;
    if (button == nullptr) {
        return colors::black;
    }
    const Color base_color = get_base_color(part._button_color, part._use_mapped_color_by_text);
    ToolsColors::button_color(*button, is_enabled ? base_color : _default_color_disabled);
    if (part._padding._left != UICustomPadding::keep && part._padding._top != UICustomPadding::keep) {
        const Vec2 size = button->rect().size();
        button->hit_area()._padding = part._padding.convert_to_raycast_padding(size.x, size.y);
    }
    return base_color;
}

void UICustomizedElement::change_button_icon(const UICustomButtonIcon& part, Color base_color) const {
    if (_parts._image_icon == nullptr) {
        return;
    }
    if (part._icon_use_dark_accent_color) {
        _parts._image_icon->set_color(create_dark_accent_color(base_color));
    }
    change_position(part._icon_position, _parts._image_icon->rect(), &_rect_transform);
}

} // namespace tw
