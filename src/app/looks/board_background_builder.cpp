/*
 * Builds what lies behind the tiles: a rounded backdrop with a soft shadow, and the template from
 * which single cells are made. Colours come from looks/tray.json and may follow the game's accent.
 * The fixed nodes are made at once, while cells are left to the template that
 * BoardBackgroundControl is handed.
 */
#include "app/looks/accent_color.h"
#include "app/looks/looks_builder.h"
#include "app/looks/sort_orders.h"
#include "app/scene_context.h"
#include "board/tiles/tile_size.h"
#include "core/catalogue/game_definition.h"
#include "engine/render/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/appearance/board_background_control.h"

namespace tw {
namespace {

/// Where the backs of flat tiles lie, in world units. Dice stand half sunk into it, close to their cells.
constexpr float floor_depth = 0.32F;

// Each call makes a new material, so a colour set on one does not reach the others.
std::shared_ptr<Material> sprite_material(SceneContext& context, std::string_view shader) {
    auto material = std::make_shared<Material>(context._assets.shader(shader), Blend::alpha);
    material->set_color("ColorBase", colors::white);
    return material;
}

// The name serves twice, for the child node and for the picture: "cell" loads
// art/tiles/board/cell.svg. The sprite is set to 1 by 1, whatever the size of the picture.
SpriteRenderer& add_cell_sprite(SceneContext& context, Node& cell, const std::string& name, int sort_order) {
    auto& renderer = cell.create_child(name).add<SpriteRenderer>(
        context._assets.sprite("art/tiles/board/" + name + ".svg"), sort_order);
    renderer.set_size(Vec2{1.0F});
    return renderer;
}

// The frame starts out on the material it shares with the other cells, so its colour is set on the
// renderer and not on the material.
Node& build_cell(SceneContext& context, Node& parent, const std::shared_ptr<Material>& frame_material) {
    Node& cell = parent.create_child("Cell");
    auto& control = cell.add<TileBackgroundControl>();
    control._inside_sprite_renderer = &add_cell_sprite(context, cell, "cell", sort_orders::cell_inside);
    control._frame_sprite_renderer = &add_cell_sprite(context, cell, "cell_frame", sort_orders::cell_frame);
    control._frame_sprite_renderer->set_color(BoardBackgroundControl::frame_not_indicating);
    control._frame_sprite_renderer->set_material(frame_material);
    control._indication_frames = &add_indication_frames(context, cell);
    return cell;
}

Node& build_backdrop(Node& parent, Color color, Color shadow_color) {
    Node& backdrop = parent.create_child("Backdrop", false);
    Node& shadow = backdrop.create_child("Shadow");
    // Behind the floor that a crossword brings with it.
    shadow.set_local_position({0.0F, -0.45F, 0.15F});
    shadow.set_local_scale({1.04F, 1.04F, 1.0F});
    // Ordered one below the backdrop, -60 - 1 = -61, so that the shadow is laid down first.
    shadow.add<ShapeRenderer>(RoundedRect{._radius = 0.7F, ._color = shadow_color, ._softness = 0.6F},
                              sort_orders::backdrop - 1);
    backdrop.add<ShapeRenderer>(RoundedRect{._radius = 0.3F, ._color = color}, sort_orders::backdrop);
    return backdrop;
}

} // namespace

BoardBackgroundControl& build_board_background(SceneContext& context, Node& board_holder) {
    const Data data = Data::load(context._content.require("looks/tray.json"));
    const auto color = [&context](const Data& value) { return read_color(value, context._game._accent); };
    // A crossword has backdrop colours of its own; the cells and warnings are read from the same
    // keys in both cases.
    const bool is_crossword = context._game._features.is_support(Feature::feature_pellamy);
    const Data backdrop = data[is_crossword ? "crossword_backdrop" : "backdrop"];
    const Data cells = data["cells"];
    const Data warnings = data["merge_warnings"];
    // One material for the cell frames and for both the default and the indication slot, so a
    // change to it shows in all three.
    const std::shared_ptr<Material> plain = sprite_material(context, "cell");

    // Hangs on the board holder and not on the Background node, so it is not pushed back by
    // floor_depth.
    Node& filling = board_holder.create_child("Frame filling");
    filling.set_local_scale(tile_size_flat_outside_list._scale);
    Node& node = board_holder.create_child("Background");
    node.set_local_position({0.0F, 0.0F, floor_depth});
    // The cell template captures the context by reference, so it may be called only while the
    // context lives; the material is held through a shared pointer of its own.
    return node.add<BoardBackgroundControl>(
        context._components,
        BoardBackgroundDefinition{
            ._cell_template = [&context, plain](Node& parent) -> Node& { return build_cell(context, parent, plain); },
            ._background_whole = &build_backdrop(node, color(backdrop["color"]), color(backdrop["shadow"])),
            ._frame_filling = &filling.add<MeshRenderer>(),
            ._sprite_default = plain,
            ._sprite_indication_material = plain,
            ._sprite_two_colors_material = sprite_material(context, "cell_two_colors"),
            ._tiles_chess_pattern_first_color = color(cells["first"]),
            ._tiles_chess_pattern_second_color = color(cells["second"]),
            ._tiles_caution_color = color(cells["caution"]),
            ._tiles_indication_colors = {color(warnings["regular"]), color(warnings["push_from_spawn"]),
                                         color(warnings["another_die_creation"])},
        });
}

} // namespace tw
