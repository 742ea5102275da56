/*
 * Keeps the registered tiles in one list per valid look identifier, plus one list for the rest,
 * and restyles them by asking each tile to change its appearance. The level's colour list decides
 * which identifiers are valid, so it also decides where a tile is filed. Colours are therefore set
 * first, then tiles register and unregister, and clearing empties the lists and the supplier's
 * identifiers. The indication and selection calls use none of this state and go straight to the
 * tile's frames.
 */
#include "presentation/appearance/tiles_appearance.h"

#include "board/model/board_logical_state.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "presentation/appearance/indication_frames.h"

#include <algorithm>

namespace tw {
namespace {

/// Takes a copy, since a tile may register anew while it restyles.
void restyle(std::vector<Handle<TileControl>> tiles) {
    for (const Handle<TileControl>& tile : tiles) {
        if (tile) {
            tile->change_appearance();
        }
    }
}

} // namespace

// Members are built in the order of their declaration, so the active theme and the colour list
// must stay declared above the materials supplier, which is handed both.
TilesAppearance::TilesAppearance(Components& components, TilesAppearanceDefinition definition)
    : _sprite_line_corner_right_down(std::move(definition._sprite_line_corner_right_down)),
      _sprite_line_edge_down(std::move(definition._sprite_line_edge_down)),
      _sprite_line_horizontal(std::move(definition._sprite_line_horizontal)),
      _components(components),
      _theme_options(std::move(definition._theme_options)),
      _theme_boosters_meshes(std::move(definition._theme_boosters_meshes)),
      _colors_palettes(std::move(definition._color_palettes)),
      _tiles_materials_supplier(std::move(definition._shading), _theme_active, _identifiers_base_colors_list,
                                random()) {
    // active_or_default dereferences what it finds in the default theme, so a record type that it
    // is asked for must be put there by one of these four. Each list has to reach its default
    // index, or at() throws: index 7 needs eight border colours.
    for (const ThemeChoice choice :
         {ThemeChoice::tiles_shapes, ThemeChoice::borders_colors, ThemeChoice::text_color, ThemeChoice::font}) {
        options_of(choice).at(default_index_of(choice, *_components._features))._add_to(_theme_default);
    }
}

void TilesAppearance::identifiers_init(int identifiers_amount, std::int32_t seed) {
    // A change of this list's length while tiles are registered can turn a valid identifier
    // invalid or the reverse, and unregistering would then search a different list from the one
    // that holds the tile.
    _identifiers_base_colors_list = _colors_palettes.generate_colors(seed, identifiers_amount);
}

bool TilesAppearance::identifier_is_valid(int identifier) const {
    // With 16 colours, 0 to 15 are valid and 16 is not.
    return identifier >= 0 && identifier < identifiers_amount_get();
}

int TilesAppearance::group_member_index_from_identifier(int identifier) const {
    return identifier_is_valid(identifier) ? map_identifiers_to_index(identifier) : identifier_invalid;
}

void TilesAppearance::theme_appearance_combine_with_group_style(AppearancePropertiesForTile& main,
                                                                int tile_working_identifier) const {
    const auto* group = _theme_active.find_if_can<AppearanceGroup>();
    if (group == nullptr) {
        return;
    }
    const int member = group_member_index_from_identifier(tile_working_identifier);
    // A face wins over a text: the text is looked up only for a member that has no face.
    if (const AppearanceFace* face = group->face_at(member)) {
        main.add(*face);
    } else if (const AppearanceText* text = group->text_at(member)) {
        main.add(*text);
    }
}

Color TilesAppearance::get_base_color_for_identifier(int identifier) const {
    return base_color_of(_identifiers_base_colors_list, identifier);
}

int TilesAppearance::tile_initial_identifier(const TileState* tile_state, const BoardLogicalState& board) {
    if (tile_state == nullptr) {
        return identifier_invalid;
    }
    if (tile_state->tile_value_is_blank()) {
        // Leaves out the border cells on both sides: a board of 6 by 6 gives 4 * 4 = 16.
        return (board.board_size_vertical() - 2) * (board.board_size_horizontal() - 2);
    }
    return board.convert_internal_indexes_2d_to_1d(tile_state->_position_in_solution);
}

void TilesAppearance::tile_look_control_register(TileControl& tile_control, TileLookIdentifier identifier) {
    // Filed before it is restyled, so that the tile is already listed if the restyling registers
    // it anew. A tile registered twice is listed twice.
    tiles_of(identifier).emplace_back(&tile_control);
    update_tile_appearance_for_working_identifier(tile_control);
}

void TilesAppearance::tile_look_control_unregister(const TileControl& tile_control, TileLookIdentifier identifier) {
    // Removes every entry of the tile, but only from this identifier's list, so the caller must
    // pass the identifier that the tile was registered with.
    std::erase(tiles_of(identifier), &tile_control);
}

void TilesAppearance::update_tile_appearance_for_working_identifier(TileControl& tile_control) {
    tile_control.change_appearance();
}

void TilesAppearance::update_tile_appearance_all(bool change_identifiers, bool change_without_identifiers) {
    if (change_identifiers) {
        // Gathered in full before the first tile is restyled, since a registration during the
        // restyling may add a list and invalidate the loop's iterators.
        Tiles identified;
        for (const auto& [identifier, tiles] : _tile_map_identifiers_to_tile_controls) {
            identified.insert(identified.end(), tiles.begin(), tiles.end());
        }
        restyle(std::move(identified));
    }
    if (change_without_identifiers) {
        // Copied only now, so a tile that the first pass moved to this list is restyled a second
        // time.
        restyle(_tiles_control_without_identifiers);
    }
}

void TilesAppearance::theme_keeper_clear_all() {
    // The theme and the base colours stay; only what belongs to the registered tiles goes.
    _tile_map_identifiers_to_tile_controls.clear();
    _tiles_control_without_identifiers.clear();
    _tiles_materials_supplier.clear_identifiers();
}

void TilesAppearance::tile_indication_blink(TileControl* tile_control, IndicationType indication_type, bool is_enable,
                                            Color color_to_blink, int blink_times, Seconds duration, float faintest) {
    if (tile_control != nullptr && tile_control->can_indicate()) {
        tile_control->indication_frames().indication_blink(indication_type, is_enable, color_to_blink, blink_times,
                                                           duration, faintest);
    }
}

void TilesAppearance::tile_indication_enable(TileControl* tile_control, IndicationType indication_type, bool is_enable,
                                             Color color) {
    if (tile_control != nullptr && tile_control->can_indicate()) {
        tile_control->indication_frames().indication_enable(indication_type, is_enable, color);
    }
}

void TilesAppearance::tile_select(TileControl* tile_control, bool is_select) {
    // Selection has its own condition, apart from the can_indicate that the other two frames ask
    // for.
    if (tile_control != nullptr && tile_control->can_be_select()) {
        tile_control->indication_frames().selection_enable(is_select);
    }
}

TilesAppearance::Tiles& TilesAppearance::tiles_of(TileLookIdentifier identifier) {
    // Only the first identifier picks the list; the second colour of a tile plays no part.
    if (!identifier_is_valid(identifier._look_identifier)) {
        return _tiles_control_without_identifiers;
    }
    auto& lists = _tile_map_identifiers_to_tile_controls;
    const auto found = std::ranges::find(lists, identifier._look_identifier, &std::pair<int, Tiles>::first);
    // An identifier met for the first time gets an empty list at the end, even when the caller
    // only wants to unregister. Adding one may move the others, so a returned reference must not
    // be kept past the next call.
    return found != lists.end() ? found->second : lists.emplace_back(identifier._look_identifier, Tiles{}).second;
}

} // namespace tw
