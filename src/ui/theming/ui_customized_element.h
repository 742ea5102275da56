#pragma once

#include "engine/scene/component.h"
#include "ui/theming/ui_customization_theme.h"

#include <string>

namespace tw {

class Image;
class LayoutGroup;
class Selectable;
class Text;
class UICustomizationManager;
struct Components;

enum class UICustomizationElementType {
    unknown,
    button_long,
    button_short,
    button_round,
    button_levels,
    buttons_bar,
    slider,
    drawer_add,
    drawer_remove,
    card,
    button_small,
    button_tall,
};

struct UICustomizedSlider {
    Image* _slider_back = nullptr;
    Image* _slider_front = nullptr;
    Image* _slider_middle = nullptr;
    Image* _knob_front = nullptr;
    Image* _knob_back = nullptr;
};

struct UICustomizedButtonsBar {
    Image* _image_transition = nullptr;
    Image* _image_transition_below = nullptr;
    Image* _image_under_bar = nullptr;
    Text* _text_component = nullptr;
    LayoutGroup* _horizontal_layout_group = nullptr;
};

/// The parts of a themed control, all on its node or below it. Any may be absent.
struct UICustomizedParts {
    Image* _image_background = nullptr;
    Image* _image_foreground = nullptr;
    Image* _image_icon = nullptr;
    /// A Button, a ButtonWithChildren, or any other control that should be coloured like one.
    Selectable* _button = nullptr;
    Text* _text_component = nullptr;
    UICustomizedSlider _customized_slider;
    UICustomizedButtonsBar _customized_buttons_bar;
};

/// Sits on a themed control and dresses its parts in the selected theme for as long as it is enabled. After changing
/// one of the colour fields of an element that already shows, call `refresh(true)`.
class UICustomizedElement final : public Component {
public:
    static constexpr Color _default_color_disabled{0.5F, 0.5F, 0.5F, 1.0F};

    UICustomizedElement(Components& components, UICustomizationElementType type, const UICustomizedParts& parts);

    [[nodiscard]] static Color create_dark_accent_color(Color color);

    /// Skins again with the theme that was last applied, if there is one.
    void refresh(bool is_force_refresh);
    /// Unless forced, skins only for another theme, or when it had no size the last time.
    void change_theme_if_needed(const UICustomizationTheme* theme, bool is_force_refresh);

    /// Greys out a short or tall button or a slider, which goes on working.
    void set_soft_enable(bool is_enabled, bool is_force_update);
    [[nodiscard]] bool is_soft_enabled() const { return _is_soft_enabled; }

    /// The theme last applied, or else the selected one; null when there is neither.
    [[nodiscard]] const UICustomizationTheme* get_selected_ui_custom_theme() const;
    /// The element's custom colour, else the theme's for its name or text, else `default_color`.
    [[nodiscard]] Color get_base_color(Color default_color, bool is_search_by_text) const;
    [[nodiscard]] const UICustomizedParts& parts() const { return _parts; }

    Color _custom_color = colors::white;
    bool _use_custom_color = false;
    /// Takes the colour from the theme's table, under `_use_name_for_color`.
    bool _find_color_by_name = false;
    std::string _use_name_for_color;
    /// Makes the next activation do nothing but clear this.
    bool _registered_outside = false;

private:
    void on_enable() override;
    void on_disable() override;
    void activation();

    void skin(const UICustomizationTheme& theme);
    void skin_button(const UICustomizationThemeButtonLong& part);
    void skin_button(const UICustomizationThemeButtonShort& part, bool is_enabled);
    void skin_buttons_bar(const UICustomizationThemeButtonsBar& part) const;
    void skin_slider(const UICustomizationThemeSlider& part) const;
    /// Answers the button's base colour.
    Color change_button(const UICustomButton& part, bool is_enabled);
    void change_button_icon(const UICustomButtonIcon& part, Color base_color) const;

    Components& _components;
    UICustomizationElementType _ui_customization_element_type;
    UICustomizedParts _parts;
    RectTransform& _rect_transform;
    const UICustomizationTheme* _selected_ui_custom_theme = nullptr;
    bool _is_soft_enabled = true;
    bool _was_skinned_without_size = false;
};

} // namespace tw
