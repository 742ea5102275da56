#pragma once

#include "engine/scene/component.h"
#include "ui/theming/ui_customization_theme.h"

#include <cstdint>
#include <vector>

namespace tw {

class Dropdown;
class Features;
class UICustomizedElement;
struct Components;

/// Keeps the interface themes and the player's choice among them, and skins the enabled themed controls with it.
class UICustomizationManager final : public Component {
public:
    static constexpr int _ui_custom_theme_invalid_index = -1;

    UICustomizationManager(Components& components, std::vector<UICustomizationTheme> themes);

    /// The theme of a fresh save.
    [[nodiscard]] std::uint32_t theme_ui_default_index_in_list() const;
    /// Gives the settings' dropdown its entries, and follows it from then on.
    void bind_dropdown(Dropdown& dropdown);

    /// Selects the saved theme, or the default when the save names none of the list.
    void theme_load_ui();
    /// Selects a theme and skins what is registered. An index outside the list changes nothing.
    void theme_change(int index);
    /// The player's choice, which is also recorded in the save.
    void from_ui_change_ui_style(int index);

    /// Null until a theme is selected.
    [[nodiscard]] const UICustomizationTheme* get_selected_custom_theme() const;
    [[nodiscard]] int selected_index() const { return _ui_custom_theme_selected_index; }
    [[nodiscard]] const std::vector<UICustomizationTheme>& themes() const { return _ui_custom_themes_list; }

    /// Registering skins the element at once.
    void register_element(UICustomizedElement& element, bool is_register);
    [[nodiscard]] bool is_registered(const UICustomizedElement& element) const;

    /// After the registered elements have been skinned anew.
    Signal<const UICustomizationTheme&> _on_theme_changed;

private:
    [[nodiscard]] bool is_theme_index(std::int64_t index) const;

    Components& _components;
    Dropdown* _theme_ui_dropdown = nullptr;
    std::vector<UICustomizationTheme> _ui_custom_themes_list;
    int _ui_custom_theme_selected_index = _ui_custom_theme_invalid_index;
    std::vector<Handle<UICustomizedElement>> _ui_customized_elements_list;
};

} // namespace tw
