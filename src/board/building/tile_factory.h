#pragma once

#include "board/building/tile_template.h"
#include "board/model/tile_state_ptr.h"
#include "board/tiles/tile_size.h"

#include <cstdint>

namespace tw {

class BoardObjectsControl;

/// Numbers the tiles. The numbers go on from level to level.
class TilesUniqueIDHandler {
public:
    std::uint32_t unique_id_create_new() { return _unique_id_counter++; }
    [[nodiscard]] bool unique_id_is_valid(std::uint32_t unique_id) const { return unique_id < _unique_id_counter; }

private:
    std::uint32_t _unique_id_counter = 0;
};

/// Makes the object that shows a tile state: a whole tile, or the piece of the frame that suits its cell.
class TileFactory {
public:
    TileFactory(BoardObjectsControl& board, TileTemplate tile_template);

    TileControl& create_game_object_for_tile(const TileStatePtr& tile_state, Vec3 local_position);
    /// The size class of this game's tiles.
    [[nodiscard]] const TileSize& tile_size() const;

private:
    TileControl& creat_border(const TileStatePtr& tile_state, Vec3 local_position);
    TileControl& create(const TileStatePtr& tile_state, Vec3 local_position, TileMeshType mesh_type,
                        const TileSize& size);

    BoardObjectsControl& _board;
    TileTemplate _tile_template;
    TilesUniqueIDHandler _tiles_unique_id_handler;
};

} // namespace tw
