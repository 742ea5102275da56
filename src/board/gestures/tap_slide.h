#pragma once

#include "engine/math.h"
#include "engine/tween/ease.h"

namespace tw {

class BoardObjectsControl;
class TapQueue;

/// One tap pushes every tile between the touched one and a vacancy by one cell. The board changes at once, and the
/// objects follow.
class TapSlide {
public:
    TapSlide(BoardObjectsControl& board, TapQueue& tap_queue) : _board(board), _tap_queue(tap_queue) {}

    /// False, and nothing happens, when no vacancy lies in line with the tile.
    bool tile_touched_slide(IVec2 tile_position);

private:
    /// The arrival of the touched tile ends the move.
    void tile_move_physical(IVec2 tile_position, IVec2 target, bool is_tile_touched, Ease rotation_ease);

    BoardObjectsControl& _board;
    TapQueue& _tap_queue;
};

} // namespace tw
