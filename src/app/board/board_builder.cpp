/*
 * Creates the score counter for every game, and the board for games that support one.
 * BoardObjectsControl receives a function instead of finished tiles, so it can have build_tile()
 * make a tile below any parent it names. The features must be entered in Components beforehand,
 * since they decide whether the board is built.
 */
#include "app/board/board_builder.h"

#include "app/looks/looks_builder.h"
#include "app/scene_context.h"
#include "app/story/story_builder.h"
#include "board/board_objects_control.h"
#include "board/mutations/mutation_system.h"
#include "board/score_counter.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "engine/content.h"
#include "engine/data.h"
#include "engine/physics/box_collider.h"

namespace tw {

namespace {

// The visuals come first because TileParts is filled from them. The collider sits on the tile's
// root, next to TileControl.
TileControl& build_tile(SceneContext& context, Node& parent, TileMeshType mesh_type) {
    Node& root = parent.create_child("Tile");
    const TileVisuals visuals = build_tile_visuals(context, root, mesh_type);
    return root.add<TileControl>(TileParts{._holder = visuals._holder,
                                           ._mesh_renderer = visuals._mesh_renderer,
                                           ._text_component = visuals._text,
                                           ._face_picture_sprite_renderer = visuals._face_picture,
                                           ._indication_frames = visuals._indication_frames,
                                           ._strike_mark = visuals._strike_mark,
                                           ._contact_shadow = visuals._contact_shadow,
                                           ._box_collider = root.add<BoxCollider>()});
}

} // namespace

void build_board(SceneContext& context) {
    Components& components = context._components;
    // Added before the check below, so a game without a board still has its counter.
    components._score_counter = &context.add_controller<ScoreCounter>("ScoreCounter", components);
    if (!components._features->is_support(Feature::feature_board)) {
        return;
    }
    // Read after the check, so only games with a board need this file.
    const Data tuning = Data::load(context._content.require("board.json"));
    Node& node = context._world.create_child("Board");
    Node& holder = node.create_child("BoardHolder");
    // The context is captured by reference, so it must live for as long as tiles can be requested.
    const auto tile_template = [&context](Node& parent, TileMeshType mesh_type) -> TileControl& {
        return build_tile(context, parent, mesh_type);
    };
    // The background is built under the holder, while the story text and the mutation system
    // attach to the board's node above it. Moving the holder therefore leaves those two where they
    // are.
    components._board_objects_control = &node.add<BoardObjectsControl>(
        components,
        BoardDefinition{._board_transform = &holder,
                        ._board_background_control = &build_board_background(context, holder),
                        ._mutation_system = &node.add<MutationSystem>(),
                        ._board_text = build_story_text(context, node),
                        ._tile_template = tile_template,
                        ._board_align_vertical_from_top_default = tuning["align_vertical_from_top"].as<float>()});
}

} // namespace tw
