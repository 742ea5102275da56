#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"
#include "presentation/appearance/colors_palettes.h"
#include "presentation/appearance/indication_type.h"
#include "presentation/appearance/theme_choice.h"
#include "presentation/appearance/tiles_materials_supplier.h"

namespace tw {

class BoardLogicalState;
class Dropdown;
class TileControl;
class TileState;
struct Components;

struct TilesAppearanceDefinition {
    ThemeOptions _theme_options;
    AppearanceOption _theme_boosters_meshes;
    TileShading _shading;
    std::vector<ColorPalette> _color_palettes;
    std::shared_ptr<const Sprite> _sprite_line_corner_right_down;
    std::shared_ptr<const Sprite> _sprite_line_edge_down;
    std::shared_ptr<const Sprite> _sprite_line_horizontal;
};

/// Decides how tiles look. It holds the option lists of the settings window and the theme made of the chosen options,
/// knows every tile so that a new choice restyles them at once, and gives each look identifier of the level its colour.
class TilesAppearance final : public Component {
public:
    TilesAppearance(Components& components, TilesAppearanceDefinition definition);

    /// Loads the saved choices.
    void init();

    [[nodiscard]] const AppearancePropertiesForTile& theme_active_get() const { return _theme_active; }
    /// The active tile shape, frame colour, text colour or font; the default one in a game that offers no choice of it.
    template <class Record>
    [[nodiscard]] const Record& active_or_default() const {
        const auto* active = _theme_active.find_if_can<Record>();
        return active != nullptr ? *active : *_theme_default.find_if_can<Record>();
    }
    [[nodiscard]] TilesMaterialsSupplier& materials_supplier() { return _tiles_materials_supplier; }

    /// Whether this game's settings have a row for the choice.
    [[nodiscard]] bool is_offered(ThemeChoice choice) const;
    /// Gives a settings row's dropdown its entries, and follows it from then on. Before init() or after.
    void bind_dropdown(ThemeChoice choice, Dropdown& dropdown);
    /// Puts an option into the theme and restyles the tiles that it concerns. Throws for an index outside the list.
    void theme_change(ThemeChoice choice, std::uint32_t option_selected);
    /// The player picked this entry of the choice's dropdown: clicks, changes the theme and records the choice.
    void from_ui_theme_change(ThemeChoice choice, int entry);

    // The same two, for a caller that knows its choice.
    void theme_change_tiles_shapes(std::uint32_t option) { theme_change(ThemeChoice::tiles_shapes, option); }
    void theme_change_borders_colors(std::uint32_t option) { theme_change(ThemeChoice::borders_colors, option); }
    void theme_change_dice_shape(std::uint32_t option) { theme_change(ThemeChoice::dice_shape, option); }
    void theme_change_dice_dots_color(std::uint32_t option) { theme_change(ThemeChoice::dice_dots_color, option); }
    void theme_change_text_color(std::uint32_t option) { theme_change(ThemeChoice::text_color, option); }
    void theme_change_font(std::uint32_t option) { theme_change(ThemeChoice::font, option); }
    void theme_change_group_style(std::uint32_t option) { theme_change(ThemeChoice::group_style, option); }
    void theme_change_surface(std::uint32_t option) { theme_change(ThemeChoice::surface, option); }
    void theme_change_immovable_texture(std::uint32_t option) { theme_change(ThemeChoice::immovable_texture, option); }
    void from_ui_theme_change_tiles_shapes(int entry) { from_ui_theme_change(ThemeChoice::tiles_shapes, entry); }
    void from_ui_theme_change_borders_colors(int entry) { from_ui_theme_change(ThemeChoice::borders_colors, entry); }
    void from_ui_theme_change_dice_shape(int entry) { from_ui_theme_change(ThemeChoice::dice_shape, entry); }
    void from_ui_theme_change_dice_dots_color(int entry) { from_ui_theme_change(ThemeChoice::dice_dots_color, entry); }
    void from_ui_theme_change_text_color(int entry) { from_ui_theme_change(ThemeChoice::text_color, entry); }
    void from_ui_theme_change_font(int entry) { from_ui_theme_change(ThemeChoice::font, entry); }
    void from_ui_theme_change_group_style(int entry) { from_ui_theme_change(ThemeChoice::group_style, entry); }
    void from_ui_theme_change_surface(int entry) { from_ui_theme_change(ThemeChoice::surface, entry); }
    void from_ui_theme_change_immovable_texture(int entry) {
        from_ui_theme_change(ThemeChoice::immovable_texture, entry);
    }

    /// Chooses the colours of a level, before its tiles are made.
    void identifiers_init(int identifiers_amount, std::int32_t seed);
    [[nodiscard]] int identifiers_amount_get() const { return static_cast<int>(_identifiers_base_colors_list.size()); }
    [[nodiscard]] bool identifier_is_valid(int identifier) const;
    /// Identifiers count from 0 without gaps, so each is its own index.
    [[nodiscard]] static int map_identifiers_to_index(int identifier) { return identifier; }
    /// Which member of the group style a tile wears; `identifier_invalid` for none.
    [[nodiscard]] int group_member_index_from_identifier(int identifier) const;
    /// Adds the face or the text that the chosen group style has for this identifier, if it has one.
    void theme_appearance_combine_with_group_style(AppearancePropertiesForTile& main,
                                                   int tile_working_identifier) const;
    /// Cyan for an identifier that is not valid.
    [[nodiscard]] Color get_base_color_for_identifier(int identifier) const;
    /// The index of the tile's place in the solution among the inner cells; for a blank, one past the last.
    [[nodiscard]] static int tile_initial_identifier(const TileState* tile_state, const BoardLogicalState& board);

    /// Restyles the tile at once, and again whenever the theme changes.
    void tile_look_control_register(TileControl& tile_control, TileLookIdentifier identifier);
    void tile_look_control_unregister(const TileControl& tile_control, TileLookIdentifier identifier);
    static void update_tile_appearance_for_working_identifier(TileControl& tile_control);
    void update_tile_appearance_all(bool change_identifiers, bool change_without_identifiers);
    /// Forgets the level's tiles and materials.
    void theme_keeper_clear_all();

    // These do nothing for a null tile, or one that takes no such frame.
    static void tile_indication_blink(TileControl* tile_control, IndicationType indication_type, bool is_enable,
                                      Color color_to_blink, int blink_times, Seconds duration, float faintest = 0.0F);
    static void tile_indication_enable(TileControl* tile_control, IndicationType indication_type, bool is_enable,
                                       Color color);
    static void tile_select(TileControl* tile_control, bool is_select);

    std::shared_ptr<const Sprite> _sprite_line_corner_right_down;
    std::shared_ptr<const Sprite> _sprite_line_edge_down;
    std::shared_ptr<const Sprite> _sprite_line_horizontal;
    /// After the tiles have been restyled.
    Signal<> _on_theme_changed;

private:
    using Tiles = std::vector<Handle<TileControl>>;

    struct ChoiceState {
        std::uint32_t _current_index_in_list = 0;
        Dropdown* _dropdown = nullptr;
    };

    [[nodiscard]] const std::vector<AppearanceOption>& options_of(ThemeChoice choice) const;
    /// How many options at the head of the list the dropdown leaves out.
    [[nodiscard]] std::uint32_t hidden_options(ThemeChoice choice) const;
    void theme_load(ThemeChoice choice);
    void show_in_dropdown(ThemeChoice choice);
    /// Drops the materials that a new option has made stale, and sets what else follows from it.
    void apply_side_effects(ThemeChoice choice);
    [[nodiscard]] Tiles& tiles_of(TileLookIdentifier identifier);

    Components& _components;
    ThemeOptions _theme_options;
    AppearanceOption _theme_boosters_meshes;
    ColorsPalettes _colors_palettes;

    AppearancePropertiesForTile _theme_default;
    AppearancePropertiesForTile _theme_active;
    std::array<ChoiceState, theme_choices_amount> _choices;
    std::vector<Color> _identifiers_base_colors_list;
    TilesMaterialsSupplier _tiles_materials_supplier;
    /// In the order in which the identifiers were first met, which is the order of the surface's random draws.
    std::vector<std::pair<int, Tiles>> _tile_map_identifiers_to_tile_controls;
    Tiles _tiles_control_without_identifiers;
};

} // namespace tw
