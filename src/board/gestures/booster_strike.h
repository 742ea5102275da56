#pragma once

#include "engine/math.h"

namespace tw {

class BoardObjectsControl;
class TileControl;

/// A booster tile has been dropped on a cell: it scores and removes the tiles that it reaches, but for those on locked
/// cells, and is used up. One of a type that strikes nothing is refused with an error, and stays where it is.
void booster_strike(BoardObjectsControl& board, TileControl& booster, IVec2 position);

} // namespace tw
