/*
 * Keeps one entry for every board position, row by row, and shows merge warnings by swapping the
 * materials of the cells. The constructor prepares the shared materials; init() must come before
 * fill(), since it supplies the board and ties the frame to theme changes. A fill drops the old
 * cells, makes new ones, then sizes the backdrop and builds the frame mesh. Warnings reach a cell
 * through index_of(), which turns away positions without one, and leave a mark by which the
 * clearing methods find what to restore. Inside and frame warnings have separate marks, so one
 * cell can show both.
 */
#include "presentation/appearance/board_background_control.h"

#include "board/board_objects_control.h"
#include "board/building/board_geometry.h"
#include "board/model/board_logical_state.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/utilities/tools_colors.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/appearance/meshes/frame_mesh.h"
#include "presentation/appearance/tiles_appearance.h"

#include <algorithm>

namespace tw {
namespace {

constexpr Color default_neutral_color_sprite = colors::white.with_alpha(0.8F);
constexpr Color frame_indicating = colors::white;
constexpr float word_color_value = 0.9F;
/// The backdrop ends under the middle of the border pieces, which stand on the inner half of the frame's cells.
constexpr float cells_beyond_backdrop = 1.5F;

// The base is cloned because several colours are made from the same material; setting the colour
// on it directly would change them all.
std::shared_ptr<Material> colored_copy(const Material& base, Color color) {
    std::shared_ptr<Material> material = base.clone();
    material->set_color("ColorBase", color);
    return material;
}

// Gives word colours one common brightness and the alpha of neutral cells; the alpha that came
// with the word is dropped.
Color as_cell_color(Color word_color) {
    return ToolsColors::set_v(word_color, word_color_value).with_alpha(default_neutral_color_sprite.a);
}

} // namespace

BoardBackgroundControl::BoardBackgroundControl(Components& components, BoardBackgroundDefinition definition)
    : _components(components), _definition(std::move(definition)) {
    // Read from the member, because the parameter has already been moved from.
    const Material& plain = *_definition._sprite_default;
    _tiles_chess_pattern_first_material = colored_copy(plain, _definition._tiles_chess_pattern_first_color);
    _tiles_chess_pattern_second_material = colored_copy(plain, _definition._tiles_chess_pattern_second_color);
    _tiles_coution_material = colored_copy(plain, _definition._tiles_caution_color);
    // Materials keep the order of the colours, which lets indication_material() use the enum value
    // as an index.
    std::ranges::transform(_definition._tiles_indication_colors, _indication_materials.begin(), [this](Color color) {
        return colored_copy(*_definition._sprite_indication_material, color);
    });
}

void BoardBackgroundControl::init(BoardObjectsControl& board_objects_control) {
    _board_objects_control = &board_objects_control;
    // A theme may change while no board is laid out; update_frame_filling() then returns early.
    _components._tiles_appearance->_on_theme_changed.connect(*this, [this] { update_frame_filling(); });
    clear();
}

void BoardBackgroundControl::fill() {
    if (!_board_objects_control->has_board()) {
        return;
    }
    // Comes after the check above, so a call without a board leaves the present cells as they are.
    clear();
    const BoardLogicalState& board = _board_objects_control->board();
    _size = {board.board_size_horizontal(), board.board_size_vertical()};
    for (const IVec2 position : board.all_positions()) {
        const TileStatePtr state = board.board_get_tile(position);
        const bool is_hole = TileState::tile_value_is_invisible(state);
        // A hole gets a cell only when the playing area encloses it, and any other place gets one
        // unless it is border. Holes open to the rim stay bare and are left to the frame mesh.
        const bool has_cell = is_hole ? is_enclosed(board, position) : !TileState::tile_value_is_border(state);
        // Places without a cell still take an empty entry. Without it, later entries would shift
        // and index_of() would find the wrong cell.
        _cells.push_back(has_cell ? make_cell(position, is_hole) : Cell{});
    }
    place_backdrop();
    // Has to follow the loop, as it does nothing while the cell list is empty.
    update_frame_filling();
}

void BoardBackgroundControl::clear() {
    for (const Cell& cell : _cells) {
        // Empty entries stand for places without a cell and have no node to destroy.
        if (cell._control) {
            cell._control->node().destroy();
        }
    }
    _cells.clear();
    // With a size of zero, index_of() refuses every position, so a late warning cannot reach into
    // the emptied list.
    _size = IVec2{0};
    _definition._background_whole->set_active(false);
    _definition._frame_filling->set_mesh(nullptr);
}

TileBackgroundControl* BoardBackgroundControl::tile_background_control_get(IVec2 position) const {
    const std::optional<std::size_t> index = index_of(position);
    return index ? _cells[*index]._control.get() : nullptr;
}

const std::shared_ptr<Material>& BoardBackgroundControl::get_chess_material(IVec2 position) const {
    // Neighbours in a row or column differ by one in this sum and so get different materials: (2,
    // 2) gives 4 and the first, (2, 3) gives 5 and the second.
    const bool is_first = (position.x + position.y) % 2 == 0;
    return is_first ? _tiles_chess_pattern_first_material : _tiles_chess_pattern_second_material;
}

void BoardBackgroundControl::position_indication_internal_add(IVec2 position, MergeIndicationType indication_type) {
    if (const std::optional<std::size_t> index = index_of(position)) {
        Cell& cell = _cells[*index];
        // The mark and the material change together, since clearing looks only at the mark. A
        // second warning on the same cell replaces the first, and the material at rest is kept
        // throughout.
        cell._internal_indication = indication_type;
        cell._control->_inside_sprite_renderer->set_material(indication_material(indication_type));
    }
}

void BoardBackgroundControl::position_indication_internal_add(const std::vector<IVec2>& positions,
                                                              MergeIndicationType indication_type) {
    for (const IVec2 position : positions) {
        position_indication_internal_add(position, indication_type);
    }
}

bool BoardBackgroundControl::position_indication_internal_is_exist(IVec2 position) const {
    return internal_indication_at(position).has_value();
}

void BoardBackgroundControl::position_indication_internal_replace(IVec2 position, MergeIndicationType indication_type) {
    // An unmarked cell, or a position without one, compares as different from every type, so the
    // old warnings are cleared even if no new one can be shown. On a match, warnings on other
    // cells stay too.
    if (internal_indication_at(position) != indication_type) {
        position_indication_internal_clear_all();
        position_indication_internal_add(position, indication_type);
    }
}

void BoardBackgroundControl::position_indication_internal_replace(const std::vector<IVec2>& positions,
                                                                  MergeIndicationType indication_type) {
    position_indication_internal_clear_all();
    position_indication_internal_add(positions, indication_type);
}

void BoardBackgroundControl::position_indication_internal_clear_all() {
    for (Cell& cell : _cells) {
        // Marks are set only on entries that have a cell, which is why the control is used here
        // without a check.
        if (cell._internal_indication) {
            cell._internal_indication.reset();
            cell._control->_inside_sprite_renderer->set_material(cell._material_at_rest);
        }
    }
}

void BoardBackgroundControl::position_indication_external_add(IVec2 position, MergeIndicationType indication_type) {
    if (const std::optional<std::size_t> index = index_of(position)) {
        Cell& cell = _cells[*index];
        cell._has_external_indication = true;
        // The frame at rest is a faint black, so its colour has to change along with its material,
        // and clearing puts both back.
        cell._control->_frame_sprite_renderer->set_color(frame_indicating);
        cell._control->_frame_sprite_renderer->set_material(indication_material(indication_type));
    }
}

void BoardBackgroundControl::position_indication_external_add(const std::vector<IVec2>& positions,
                                                              MergeIndicationType indication_type) {
    for (const IVec2 position : positions) {
        position_indication_external_add(position, indication_type);
    }
}

void BoardBackgroundControl::position_indication_external_replace(const std::vector<IVec2>& positions,
                                                                  MergeIndicationType indication_type) {
    position_indication_external_clear_all();
    position_indication_external_add(positions, indication_type);
}

void BoardBackgroundControl::position_indication_external_clear_all() {
    for (Cell& cell : _cells) {
        if (cell._has_external_indication) {
            cell._has_external_indication = false;
            cell._control->_frame_sprite_renderer->set_color(frame_not_indicating);
            // Frames share one resting look, so unlike the inside they need no material saved per
            // cell.
            cell._control->_frame_sprite_renderer->set_material(_definition._sprite_default);
        }
    }
}

bool BoardBackgroundControl::is_crossword() const {
    return _components._features->is_support(Feature::feature_pellamy);
}

std::optional<std::size_t> BoardBackgroundControl::index_of(IVec2 position) const {
    if (position.x < 0 || position.y < 0 || position.x >= _size.x || position.y >= _size.y) {
        return std::nullopt;
    }
    // On a board 8 wide, (3, 2) becomes 2 * 8 + 3 = 19. The bounds are checked first, because x =
    // 8 would otherwise land on the first cell of the next row.
    const auto index = static_cast<std::size_t>(position.y * _size.x + position.x);
    return _cells[index]._control ? std::optional{index} : std::nullopt;
}

// Gives nothing both for a cell without a warning and for a position without a cell.
std::optional<MergeIndicationType> BoardBackgroundControl::internal_indication_at(IVec2 position) const {
    const std::optional<std::size_t> index = index_of(position);
    return index ? _cells[*index]._internal_indication : std::nullopt;
}

const std::shared_ptr<Material>&
BoardBackgroundControl::indication_material(MergeIndicationType indication_type) const {
    // A value beyond the three materials makes at() throw.
    return _indication_materials.at(static_cast<std::size_t>(indication_type));
}

BoardBackgroundControl::Cell BoardBackgroundControl::make_cell(IVec2 position, bool is_caution) {
    Node& object = _definition._cell_template(node());
    object.set_local_position(position_in_board_to_local_position(position));
    object.set_local_scale({tile_size_in_plain, 0.0F});

    auto* control = object.get<TileBackgroundControl>();
    SpriteRenderer& inside = *control->_inside_sprite_renderer;
    if (is_crossword()) {
        color_crossword_cell(inside, position);
    } else {
        inside.set_color(default_neutral_color_sprite);
        inside.set_material(is_caution ? _tiles_coution_material : get_chess_material(position));
    }
    // The material is read back after colouring, so whatever was chosen above is what returns when
    // a warning ends. A crossword cell with one word or none keeps the template's material.
    return {._control = control, ._material_at_rest = inside.material()};
}

void BoardBackgroundControl::color_crossword_cell(SpriteRenderer& inside, IVec2 position) const {
    const std::optional<Color> across = _board_objects_control->crossword_get_color_for_tile(position, true);
    const std::optional<Color> down = _board_objects_control->crossword_get_color_for_tile(position, false);
    // Two colours do not fit in the renderer's single colour, so a crossing gets a material copy
    // of its own. One word needs only the renderer's colour, and a cell in no word is left as the
    // template made it.
    if (across && down) {
        std::shared_ptr<Material> material =
            colored_copy(*_definition._sprite_two_colors_material, as_cell_color(*across));
        material->set_color("ColorSecond", as_cell_color(*down));
        inside.set_material(std::move(material));
        inside.set_color(default_neutral_color_sprite);
    } else if (across || down) {
        inside.set_color(as_cell_color(across ? *across : *down));
    }
}

void BoardBackgroundControl::place_backdrop() {
    Node& backdrop = *_definition._background_whole;
    // Half the last cell's position is the middle of the grid: for 8 by 6 cells the last is (7,
    // 5), and the middle lies at (3.5, 2.5) in cells.
    backdrop.set_local_position(position_in_board_to_local_position(_size - 1) * 0.5F);
    for (ShapeRenderer* shape : backdrop.get_all_in_children<ShapeRenderer>()) {
        // The size includes the frame, so a board of 8 by 6 gets a backdrop of 6.5 by 4.5 cells,
        // three quarters of a cell short on each side.
        shape->set_size((Vec2{_size} - cells_beyond_backdrop) * tile_size_in_plain);
    }
    backdrop.set_active(true);
}

// Runs after each fill and on each theme change, because both the rail's shape and the border
// material come from the theme. A crossword gets an outline in place of the filling.
void BoardBackgroundControl::update_frame_filling() const {
    if (_cells.empty()) {
        return;
    }
    const TilesAppearance& appearance = *_components._tiles_appearance;
    const RailShape& rail = appearance.active_or_default<AppearanceTileMeshes>()._rail;
    const BoardLogicalState& board = _board_objects_control->board();
    _definition._frame_filling->set_mesh(is_crossword() ? make_frame_outline_mesh(board, rail)
                                                        : make_frame_filling_mesh(board, rail));
    _definition._frame_filling->set_material(appearance.active_or_default<AppearanceTileMaterial>()._border);
}

} // namespace tw
