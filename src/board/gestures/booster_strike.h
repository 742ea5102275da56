#pragma once

#include "core/save/format/booster_type.h"
#include "engine/math.h"

#include <vector>

namespace tw {

class BoardObjectsControl;
class TileControl;

/// The removal tools. A booster of another type has no effect on the board.
[[nodiscard]] bool is_striking(BoosterType type);
/// The cells whose tiles a booster of that type would take if it were dropped on the cell: none for a type that
/// strikes nothing.
[[nodiscard]] std::vector<IVec2> cells_struck(const BoardObjectsControl& board, BoosterType type, IVec2 position);

/// A booster of a type that strikes nothing is taken by no cell, and is never offered: its release is an error.
void booster_report_if_refused(const TileControl& booster);
/// A booster tile of a type that strikes has been dropped on a cell: it scores and removes the tiles that it reaches,
/// but for those on locked cells, and is used up.
void booster_strike(BoardObjectsControl& board, TileControl& booster, IVec2 position);

} // namespace tw
