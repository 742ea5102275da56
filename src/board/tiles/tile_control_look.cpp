// How a TileControl shows its state in the active theme.

#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/model/die_int_value.h"
#include "board/tiles/die_orientation.h"
#include "board/tiles/line_picture.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "core/save/format/booster_type.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "presentation/appearance/tiles_appearance.h"

namespace tw {

namespace {

/// Level files and saves write minus and division as a keyboard types them; a face shows the signs of print, as the
/// help pages do.
std::string sign_as_printed(const std::string& sign) {
    if (sign == TileState::tile_value_minus) {
        return "−";
    }
    return sign == TileState::tile_value_divide ? "÷" : sign;
}

std::string face_text_of(const TileState& state) {
    if (state.tile_value_is_letter()) {
        // Expects a lowercase letter and reads only the first character: for "c", 'c' - 'a' is 2,
        // and 'A' + 2 is 'C'.
        return {static_cast<char>(state._tile_value.front() - 'a' + 'A')};
    }
    if (state.tile_value_is_operator()) {
        return sign_as_printed(state._tile_value);
    }
    // Any other kind of tile gets an empty text.
    return state.tile_value_is_number() ? state._tile_value : std::string{};
}

const std::shared_ptr<const Sprite>& sprite_of(LineShape shape, const TilesAppearance& appearance) {
    switch (shape) {
    case LineShape::edge_down:
        return appearance._sprite_line_edge_down;
    case LineShape::horizontal:
        return appearance._sprite_line_horizontal;
    case LineShape::corner_right_down:
        break;
    }
    return appearance._sprite_line_corner_right_down;
}

} // namespace

// The state is stored before anything else, since the helpers called below read it from the
// member. The board objects control must be set by then, because the features and the appearance
// are reached through it; init() keeps that order.
void TileControl::change_tile_state(TileStatePtr new_tile_state) {
    _tile_state = std::move(new_tile_state);
    // A border piece takes an empty identifier and skips the face and the die.
    if (is_border()) {
        change_look_identifier({});
        return;
    }
    if (_tile_state->tile_value_is_booster()) {
        // This booster looks like a die of seven. Its integer value is a booster type and not a
        // die value, so the seven is passed in its place.
        if (static_cast<BoosterType>(_tile_state->_tile_int_value) == BoosterType::add_one_good) {
            update_die_mesh_and_rotation(die_value_seven);
        }
    } else if (_board_objects_control->features().is_support(Feature::build_for_dice)) {
        update_die_mesh_and_rotation(_tile_state->_tile_int_value);
    }
    show_face();
    change_look_identifier(_board_objects_control->tile_state_to_original_look_identifier(*_tile_state));
}

void TileControl::show_face() {
    // Written even when it is empty, so that the text of the former state does not stay on the
    // tile.
    set_text(face_text_of(*_tile_state));
    if (_tile_state->tile_value_is_line()) {
        const LinePicture picture = line_picture_of(*_tile_state);
        SpriteRenderer& face = _parts._face_picture_sprite_renderer;
        face.set_sprite(sprite_of(picture._shape, appearance()));
        face.node().set_local_euler({0.0F, 0.0F, picture._turn_degrees});
        face.set_enabled(true);
    }
}

void TileControl::update_die_mesh_and_rotation(int value) {
    // A value that no die has leaves the mesh type and the rotation as they were.
    if (!is_valid_die_int_value(value)) {
        return;
    }
    const bool is_dice_war = _board_objects_control->features().is_support(Feature::feature_dice_war);
    // The mesh type comes first because the angles depend on it: with the dice war feature a seven
    // has one fixed pose, without it any of six.
    _dice_mesh_type = tile_value_to_die_mesh_index(value, is_dice_war);
    // Kept in the member as well as applied, so that the chosen angles are still known after the
    // node has been turned.
    _last_target_rotation = random_rotation_for_dice(_dice_mesh_type, value, random());
    rotation_transform_get().set_local_euler(_last_target_rotation);
}

void TileControl::set_text(const std::string& text) const {
    _parts._text_component.set_text(text);
}

void TileControl::change_look_identifier(TileLookIdentifier new_look_identifier) {
    // Must run before the member is overwritten, because the tile is registered under the old
    // identifier. destroy() relies on the same member to unregister, so the identifier should
    // change only through here.
    appearance().tile_look_control_unregister(*this, _tile_last_look_identifier);
    _tile_last_look_identifier = new_look_identifier;
    appearance().tile_look_control_register(*this, new_look_identifier);
}

Color TileControl::get_current_color_by_identifier() const {
    return appearance().get_base_color_for_identifier(_tile_last_look_identifier._look_identifier);
}

// Dice are dressed completely by dress_die() and take no group or text style. Other tiles pass
// through the steps below, whose order matters: dress_booster() decides whether the flat dressing
// still applies.
void TileControl::change_appearance() {
    if (has_die_look()) {
        dress_die();
        return;
    }
    if (_tile_state->tile_value_is_booster()) {
        dress_booster();
    }
    // Asked only after dress_booster(), which sets the mesh type to None once it has found a look.
    // A booster for which the theme has no look keeps its type and is dressed as a flat tile.
    if (_tile_mesh_type != TileMeshType::None) {
        dress_flat_tile();
    }
    if (!is_border()) {
        apply_group_style();
        apply_text_style();
    }
}

bool TileControl::has_die_look() const {
    const TileState& state = *_tile_state;
    // Even in a dice build, operators, letters and lines are not listed here and so keep the flat
    // look.
    return _board_objects_control->features().is_support(Feature::build_for_dice) &&
           (state.tile_value_is_number() || state.tile_value_is_blank() || state.tile_value_is_spawn());
}

void TileControl::dress_die() {
    _parts._text_component.node().set_active(false);
    if (const auto* meshes = appearance().theme_active_get().find_if_can<AppearanceDiceMeshes>()) {
        _parts._mesh_renderer.set_mesh(meshes->get_current_dice_mesh_by_type(_dice_mesh_type));
    }
    TilesMaterialsSupplier& supplier = appearance().materials_supplier();
    // The body material is repeated for each slot before the dots, and the dots' material is
    // appended after them. The order must match the slots of the mesh.
    std::vector materials(die_slots::amount_without_dots,
                          supplier.supply({die_body_request(), _tile_last_look_identifier, _unique_id}));
    // The blank mesh gets no material for dots, so its list is one shorter.
    if (_dice_mesh_type != DiceMeshType::Blank) {
        materials.push_back(supplier.supply({RequestType::dice_dot, _tile_last_look_identifier, _unique_id}));
    }
    _parts._mesh_renderer.set_materials(std::move(materials));
}

RequestType TileControl::die_body_request() const {
    if (!_tile_state->_is_immovable) {
        return RequestType::dice_movable;
    }
    const IVec2 position = position_in_board();
    // is_outside() is tested first because a tile outside holds the invalid position, which must
    // not be looked up on the board. spawn_get() takes the row before the column, hence y before
    // x.
    const bool is_on_spawn = !is_outside() && _board_objects_control->board().spawn_get(position.y, position.x);
    return is_on_spawn ? RequestType::dice_immovable_spawn : RequestType::dice_immovable_not_spawn;
}

void TileControl::dress_booster() {
    const auto* boosters = appearance().theme_active_get().find_if_can<AppearanceBoostersMeshes>();
    const auto type = static_cast<BoosterType>(_tile_state->_tile_int_value);
    const BoosterPhysicalData* look = boosters == nullptr ? nullptr : boosters->get_booster_physical_data_by_type(type);
    // Reached when the theme has no booster meshes or none for this type. Nothing has been changed
    // yet, so the tile keeps its present mesh and collider.
    if (look == nullptr) {
        return;
    }
    MeshRenderer& renderer = _parts._mesh_renderer;
    renderer.set_mesh(look->_mesh);
    renderer.set_materials(look->_materials);
    renderer.node().set_local_position(look->_position);
    renderer.node().set_local_euler(look->_rotation);
    renderer.node().set_local_scale(look->_scale);
    // The full size is kept apart from the trimmed one, so that a new reach limit starts from it
    // again. With a width of 1.5 and a reach of 0.1 the collider is 1 + 2 * 0.1 = 1.2 wide, and
    // lifting the limit brings back 1.5.
    _custom_collider_size = look->_collider_size;
    _parts._box_collider.set_size(within_touch_reach(_custom_collider_size));
    _parts._box_collider.set_center(look->_collider_center);
    if (_parts._contact_shadow != nullptr) {
        _parts._contact_shadow->set_active(false);
    }
    // Stays None for later calls too: if another theme has no look for this booster, it keeps the
    // last one and does not turn into a flat tile.
    _tile_mesh_type = TileMeshType::None;
    // From here on collider_scale() does nothing, so moving the tile on or off the board no longer
    // changes its touch area.
    _is_use_custom_collider = true;
}

void TileControl::dress_flat_tile() {
    if (const auto* meshes = appearance().theme_active_get().find_if_can<AppearanceTileMeshes>()) {
        _parts._mesh_renderer.set_mesh(meshes->get_current_tile_mesh_by_type(_tile_mesh_type));
    }
    const SupplyRequest request{flat_body_request(), _tile_last_look_identifier, _unique_id};
    // When the supplier returns no material, the tile keeps the one it has.
    if (auto material = appearance().materials_supplier().supply(request)) {
        _parts._mesh_renderer.set_material(std::move(material));
    }
}

RequestType TileControl::flat_body_request() const {
    // Asked before the colours, since a border piece carries an empty identifier and has a request
    // of its own.
    if (is_border()) {
        return RequestType::border;
    }
    const bool is_immovable = _tile_state->_is_immovable;
    // An invalid second identifier means a tile of one colour; otherwise a two-colour material is
    // requested.
    if (_tile_last_look_identifier.is_second_invalid()) {
        return is_immovable ? RequestType::tile_immovable : RequestType::tile_movable;
    }
    return is_immovable ? RequestType::tile_two_colors_immovable : RequestType::tile_two_colors_movable;
}

// Runs after show_face() has written the tile's own text, and replaces it only where the group has
// something for this member. Outside match-3 a missing face or text leaves what is there; in
// match-3 it is cleared, so that no number shows.
void TileControl::apply_group_style() const {
    const auto* group = appearance().theme_active_get().find_if_can<AppearanceGroup>();
    const int member = appearance().group_member_index_from_identifier(_tile_last_look_identifier._look_identifier);
    // A blank falls back on its row's identifier, and would pass for a member of the group with that number.
    if (group == nullptr || member == identifier_invalid || !_tile_state->has_face_with_data()) {
        return;
    }
    // Where tiles are matched by their looks, the style's face takes the place of the number.
    const bool is_exclusive = _board_objects_control->features().is_support(Feature::build_for_match_3);
    SpriteRenderer& picture = _parts._face_picture_sprite_renderer;
    // A face entry without a sprite counts as no face, and falls through to the match-3 case.
    if (const AppearanceFace* face = group->face_at(member); face != nullptr && face->_face) {
        picture.set_sprite(face->_face);
        picture.set_enabled(true);
    } else if (is_exclusive) {
        picture.set_enabled(false);
    }
    if (const AppearanceText* text = group->text_at(member)) {
        set_text(text->_text);
    } else if (is_exclusive) {
        set_text({});
    }
}

// Colour and font are looked up separately, and one that the theme does not define keeps its
// present setting.
void TileControl::apply_text_style() const {
    const AppearancePropertiesForTile& theme = appearance().theme_active_get();
    if (const auto* color = theme.find_if_can<AppearanceTextColor>()) {
        _parts._text_component.set_color(color->_color);
    }
    if (const auto* font = theme.find_if_can<AppearanceTextFont>()) {
        _parts._text_component.set_font(font->_text_font);
    }
}

} // namespace tw
