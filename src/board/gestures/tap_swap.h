#pragma once

#include "engine/math.h"

#include <optional>

namespace tw {

class BoardObjectsControl;
class TapQueue;

/// A first tap selects a tile, and a second one exchanges it with any other, or lets it go again.
class TapSwap {
public:
    TapSwap(BoardObjectsControl& board, TapQueue& tap_queue) : _board(board), _tap_queue(tap_queue) {}

    void tile_touched_swap(IVec2 tile_position);
    /// Lets the selected tile go.
    void clear();

private:
    void tile_swap_physical(IVec2 first, IVec2 second);

    BoardObjectsControl& _board;
    TapQueue& _tap_queue;
    std::optional<IVec2> _swapping_first_touch;
};

} // namespace tw
