#pragma once

#include "engine/math.h"

#include <optional>

namespace tw {

class BoardObjectsControl;
class TileControl;

/// The cell on which a tile held at that point of the world would land: of the nine around the one that it hides
/// from the camera, the nearest that takes it and is not locked. A booster has only the one that it hides.
[[nodiscard]] std::optional<IVec2> find_drop_cell(const BoardObjectsControl& board, const TileControl& tile_control,
                                                  Vec3 position_in_world);

/// Lets the tile go. It lands on its drop cell, or strikes it if it is a booster; without one it lies outside.
void drop_tile(BoardObjectsControl& board, TileControl& tile_control, Vec3 release_position_in_world);

} // namespace tw
