#pragma once

#include "board/mutations/mutation_request.h"

#include <memory>

namespace tw {

class BoardObjectsControl;

/// Records a move that its gesture has already made, and reports it as a change.
[[nodiscard]] MutationResults mutating_action_for_update(BoardObjectsControl& board,
                                                         const MutationRequestData& request);

/// Finishes a multi-slide: puts the tile of the first reference on the cell of the second, and blocks the others
/// until it has arrived there.
void mutating_action_for_slide_one(BoardObjectsControl& board, const MutationRequestData& request,
                                   const std::shared_ptr<MutationResults>& results);

/// Slides a tile's object onto a cell and announces its arrival. A tile that the player touched is the quicker, and
/// a way of less than a cell takes less time.
void physical_slide(const BoardObjectsControl& board, TileControl& tile_control, IVec2 target, bool is_tile_touched,
                    Callback callback_on_move_done);

} // namespace tw
