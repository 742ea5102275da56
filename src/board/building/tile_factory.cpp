/*
 * Turns a tile state into a scene object under the board's transform. Border states are routed
 * through border_piece_for(), which decides their mesh, shift and turn, while other states become
 * full tiles in the size of the game. Both paths end in create(), which builds the nodes, places
 * them and initialises the tile.
 */
#include "board/building/tile_factory.h"

#include "board/board_objects_control.h"
#include "board/building/border_piece.h"
#include "board/model/tile_state.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace tw {

TileFactory::TileFactory(BoardObjectsControl& board, TileTemplate tile_template)
    : _board(board), _tile_template(std::move(tile_template)) {}

TileControl& TileFactory::create_game_object_for_tile(const TileStatePtr& tile_state, Vec3 local_position) {
    if (tile_state->tile_value_is_border()) {
        return creat_border(tile_state, local_position);
    }
    return create(tile_state, local_position, TileMeshType::Full, tile_size());
}

const TileSize& TileFactory::tile_size() const {
    // Dice are asked for first, so a dice game keeps the dice size even when the drawer feature is
    // on as well.
    if (_board.features().is_support(Feature::build_for_dice)) {
        return tile_size_dice_drawer;
    }
    return _board.features().is_support(Feature::feature_game_drawer_toss) ? tile_size_flat_drawer
                                                                           : tile_size_flat_outside_list;
}

TileControl& TileFactory::creat_border(const TileStatePtr& tile_state, Vec3 local_position) {
    const BorderPiece piece = border_piece_for(_board.board(), tile_state->_tile_position);
    // The frame uses the flat outside-list size in every game, whatever tile_size() answers for
    // the whole tiles.
    TileControl& tile =
        create(tile_state, local_position + Vec3{piece._offset, 0.0F}, piece._mesh_type, tile_size_flat_outside_list);
    // create() sets no rotation, so the turn is applied to the finished node.
    tile.node().set_local_euler({0.0F, 0.0F, piece._turn_degrees});
    // A piece that touches the playing area nowhere would stick out of the frame.
    tile.parts()._mesh_renderer.set_enabled(piece._mesh_type != TileMeshType::Quarter || piece._offset != Vec2{0.0F});
    return tile;
}

TileControl& TileFactory::create(const TileStatePtr& tile_state, Vec3 local_position, TileMeshType mesh_type,
                                 const TileSize& size) {
    // The template only builds the nodes. The tile is not ready for use until init() below has
    // given it its board, number, state and size.
    TileControl& tile = _tile_template(_board.board_transform(), mesh_type);
    // The row comes before the column: the tile at x = 3, y = 1 is named Tile_v1_h3.
    tile.node().set_name(fmt::format("Tile_v{}_h{}", tile_state->_tile_position.y, tile_state->_tile_position.x));
    tile.node().set_local_position(local_position);
    // Frame pieces draw their numbers from the same counter as whole tiles, so no two tiles of
    // this factory share one until the counter wraps.
    tile.init(_board, _tiles_unique_id_handler.unique_id_create_new(), tile_state, mesh_type, size);
    return tile;
}

} // namespace tw
