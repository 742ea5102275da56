#include "ui/theming/ui_customization_manager.h"

#include "core/components.h"
#include "core/features/features.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/widgets/dropdown.h"
#include "ui/theming/ui_customized_element.h"

#include <algorithm>

namespace tw {
namespace {

constexpr std::uint32_t default_theme = 1;
constexpr std::uint32_t default_theme_of_tilt_games = 2;

} // namespace

UICustomizationManager::UICustomizationManager(Components& components, std::vector<UICustomizationTheme> themes)
    : _components(components), _ui_custom_themes_list(std::move(themes)) {}

std::uint32_t UICustomizationManager::theme_ui_default_index_in_list() const {
    return _components._features->is_support(Feature::build_flavor_tiltwise) ? default_theme_of_tilt_games
                                                                             : default_theme;
}

void UICustomizationManager::bind_dropdown(Dropdown& dropdown) {
    _theme_ui_dropdown = &dropdown;
    std::vector<DropdownOption> options;
    options.reserve(_ui_custom_themes_list.size());
    for (const UICustomizationTheme& theme : _ui_custom_themes_list) {
        options.push_back({._text = theme._name});
    }
    dropdown.set_options(std::move(options));
    dropdown.set_value_without_notify(_ui_custom_theme_selected_index);
    dropdown._on_value_changed.connect(*this, [this](int index) { from_ui_change_ui_style(index); });
}

void UICustomizationManager::theme_load_ui() {
    std::uint32_t index = _components._persistent_data_controller->get_theme_ui();
    if (!is_theme_index(index)) {
        log::warning("The saved interface theme {} does not exist; the default is used.", index);
        index = theme_ui_default_index_in_list();
    }
    theme_change(static_cast<int>(index));
}

void UICustomizationManager::theme_change(int index) {
    if (!is_theme_index(index)) {
        return;
    }
    _ui_custom_theme_selected_index = index;
    if (_theme_ui_dropdown != nullptr) {
        _theme_ui_dropdown->set_value_without_notify(index);
    }
    const UICustomizationTheme& theme = *get_selected_custom_theme();
    for (const auto& element :
         std::vector(_ui_customized_elements_list.rbegin(), _ui_customized_elements_list.rend())) {
        if (element) {
            element->change_theme_if_needed(&theme, false);
        }
    }
    _on_theme_changed.emit(theme);
}

void UICustomizationManager::from_ui_change_ui_style(int index) {
    if (index != _ui_custom_theme_selected_index && is_theme_index(index)) {
        _components._persistent_data_controller->record_theme_ui(static_cast<std::uint32_t>(index), false);
        theme_change(index);
    }
}

const UICustomizationTheme* UICustomizationManager::get_selected_custom_theme() const {
    const int index = _ui_custom_theme_selected_index;
    return is_theme_index(index) ? &_ui_custom_themes_list[static_cast<std::size_t>(index)] : nullptr;
}

void UICustomizationManager::register_element(UICustomizedElement& element, bool is_register) {
    if (!is_register) {
        std::erase(_ui_customized_elements_list, &element);
        return;
    }
    if (!is_registered(element)) {
        _ui_customized_elements_list.emplace_back(&element);
    }
    element.change_theme_if_needed(get_selected_custom_theme(), false);
}

bool UICustomizationManager::is_registered(const UICustomizedElement& element) const {
    return std::ranges::any_of(_ui_customized_elements_list,
                               [&element](const auto& entry) { return entry == &element; });
}

bool UICustomizationManager::is_theme_index(std::int64_t index) const {
    return index >= 0 && index < std::ssize(_ui_custom_themes_list);
}

} // namespace tw
