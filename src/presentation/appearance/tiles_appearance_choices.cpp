/*
 * Applies the player's theme choices to the active theme and keeps the dropdowns and the saved
 * values in step with them. Both ways in, theme_load at the start and from_ui_theme_change from a
 * dropdown, meet in theme_change, which merges the option into _theme_active, refreshes the
 * dropdown, drops stale materials and then updates the tiles. Only the dropdown path saves, so
 * theme_load does not write back the default it uses for a bad saved value. Indices count the
 * whole option list, while dropdown entries count from the first option that is not hidden.
 */
#include "core/components.h"
#include "core/features/features.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/render/camera.h"
#include "engine/widgets/dropdown.h"
#include "presentation/appearance/tiles_appearance.h"
#include "ui/windows/ui_controller.h"

namespace tw {
namespace {

using Save = PersistentDataController;

/// Where a choice is saved.
struct ChoiceRecord {
    std::string_view _name;
    std::uint32_t (Save::*_get)() const;
    void (Save::*_record)(std::uint32_t, bool);
};

/// Indexed by ThemeChoice.
constexpr std::array<ChoiceRecord, theme_choices_amount> choice_records{{
    {"tile shape", &Save::get_theme_tiles_shape, &Save::record_theme_tiles_shape},
    {"tile colour", &Save::get_theme_tiles_color, &Save::record_theme_tiles_color},
    {"dice shape", &Save::get_theme_dice_shape, &Save::record_theme_dice_shape},
    {"dots colour", &Save::get_theme_dice_dots_colors, &Save::record_theme_dice_dots_colors},
    {"text colour", &Save::get_theme_text_color, &Save::record_theme_text_color},
    {"font", &Save::get_theme_font, &Save::record_theme_font},
    {"group style", &Save::get_theme_group_style, &Save::record_theme_group_style},
    {"surface", &Save::get_theme_surface, &Save::record_theme_surface},
    {"immovable texture", &Save::get_theme_immovable_texture, &Save::record_theme_immovable_texture},
}};

// A surface is cut into x by y cells. With zero in either direction there is no cell to show, and
// the supplier's add_surface would divide by that zero.
bool has_cells(const AppearanceTexture& surface) {
    return surface._texture && surface._element_parts.x > 0 && surface._element_parts.y > 0;
}

} // namespace

void TilesAppearance::init() {
    const Features& features = *_components._features;
    for (const ThemeChoice choice : theme_choices) {
        // Dice have no shape but the theme's, so they need one whether or not the player may choose it.
        if (choice == ThemeChoice::dice_shape ? features.is_support(Feature::build_for_dice) : is_offered(choice)) {
            theme_load(choice);
        }
    }
    if (features.is_support(Feature::feature_game_drawer_toss)) {
        _theme_boosters_meshes._add_to(_theme_active);
    }
}

bool TilesAppearance::is_offered(ThemeChoice choice) const {
    return _theme_options.at(to_index(choice))._is_offered;
}

void TilesAppearance::bind_dropdown(ThemeChoice choice, Dropdown& dropdown) {
    const std::vector<AppearanceOption>& options = options_of(choice);
    std::vector<DropdownOption> entries;
    // Starting past the hidden options makes entry 0 stand for index hidden_options(choice), the
    // offset that from_ui_theme_change adds back.
    for (std::size_t index = hidden_options(choice); index < options.size(); ++index) {
        const AppearanceOption& option = options[index];
        const std::optional<Picture> image = option._picture ? std::optional<Picture>{option._picture} : std::nullopt;
        entries.push_back({option._name, image, option._picture_color});
    }
    dropdown.set_options(std::move(entries));
    dropdown._on_value_changed.connect(*this, [this, choice](int entry) { from_ui_theme_change(choice, entry); });
    // Has to be set before show_in_dropdown, which does nothing while the pointer is null.
    _choices.at(to_index(choice))._dropdown = &dropdown;
    show_in_dropdown(choice);
}

void TilesAppearance::theme_change(ThemeChoice choice, std::uint32_t option_selected) {
    // at() throws for an index outside the list before anything has changed. The option is merged
    // first because apply_side_effects reads the new records from _theme_active.
    options_of(choice).at(option_selected)._add_to(_theme_active);
    _choices.at(to_index(choice))._current_index_in_list = option_selected;
    show_in_dropdown(choice);
    // Comes before the tiles are updated, or a request for a material could still be answered from
    // the cache with the old look.
    apply_side_effects(choice);

    const bool concerns_border = choice == ThemeChoice::tiles_shapes || choice == ThemeChoice::borders_colors;
    update_tile_appearance_all(choice != ThemeChoice::borders_colors, concerns_border);
    _on_theme_changed.emit();
}

void TilesAppearance::from_ui_theme_change(ThemeChoice choice, int entry) {
    _components._ui_controller->buttons_common_start();
    // With one hidden option, entry 0 becomes index 1. The value saved below is this list index,
    // not the entry.
    const std::uint32_t option_selected = static_cast<std::uint32_t>(entry) + hidden_options(choice);
    theme_change(choice, option_selected);
    Save& save = *_components._persistent_data_controller;
    (save.*choice_records.at(to_index(choice))._record)(option_selected, false);
}

const std::vector<AppearanceOption>& TilesAppearance::options_of(ThemeChoice choice) const {
    return _theme_options.at(to_index(choice))._appearance_properties_list;
}

std::uint32_t TilesAppearance::hidden_options(ThemeChoice choice) const {
    const bool is_crossword = _components._features->is_support(Feature::feature_pellamy);
    return choice == ThemeChoice::immovable_texture && is_crossword ? 1 : 0;
}

void TilesAppearance::theme_load(ThemeChoice choice) {
    const ChoiceRecord& record = choice_records.at(to_index(choice));
    std::uint32_t index = (*_components._persistent_data_controller.*record._get)();
    // Catches a saved index past the end of the list as well as one that points at a hidden
    // option, such as 0 when one option is hidden.
    if (index < hidden_options(choice) || index >= options_of(choice).size()) {
        log::warning("TilesAppearance, the saved {} {} is not in its list; using the default.", record._name, index);
        index = default_index_of(choice, *_components._features);
    }
    theme_change(choice, index);
}

void TilesAppearance::show_in_dropdown(ThemeChoice choice) {
    const ChoiceState& state = _choices.at(to_index(choice));
    // A hidden option has no entry to show, and the unsigned subtraction below would wrap: 0 - 1
    // gives 4294967295.
    if (state._dropdown != nullptr && state._current_index_in_list >= hidden_options(choice)) {
        // A notification would run from_ui_theme_change, which would apply and save the choice
        // once more.
        state._dropdown->set_value_without_notify(
            static_cast<int>(state._current_index_in_list - hidden_options(choice)));
    }
}

void TilesAppearance::apply_side_effects(ThemeChoice choice) {
    switch (choice) {
    case ThemeChoice::borders_colors:
        _tiles_materials_supplier.clear_template(RequestType::border);
        break;
    case ThemeChoice::dice_dots_color:
        _components._main_camera->set_bloom_intensity(_theme_active.find_if_can<AppearanceDiceDots>()->_bloom);
        _tiles_materials_supplier.clear_by_request(RequestType::dice_dot);
        break;
    case ThemeChoice::surface:
        // Without cells the variations go off, which keeps add_surface from running. The surface
        // is put on the cloned materials and not on the templates, so dropping the clones is
        // enough; they must go because the keys do not tell the two modes apart.
        _tiles_materials_supplier.variations_change(!has_cells(*_theme_active.find_if_can<AppearanceTexture>()));
        _tiles_materials_supplier.clear_identifiers();
        break;
    case ThemeChoice::immovable_texture:
        // The overlay is part of the immovable templates and was copied into the materials cloned
        // from them, so both caches have to go.
        _tiles_materials_supplier.clear_all();
        break;
    default:
        break;
    }
}

} // namespace tw
