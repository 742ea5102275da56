#pragma once

#include "board/gestures/drop_preview.h"
#include "board/gestures/multi_slide.h"
#include "board/gestures/tap_queue.h"
#include "board/gestures/tap_slide.h"
#include "board/gestures/tap_swap.h"
#include "board/gestures/tile_drag.h"
#include "board/gestures/tile_glide.h"

namespace tw {

/// Decides, by the game's switches, which move a press on a tile begins.
class BoardGestures {
public:
    explicit BoardGestures(BoardObjectsControl& board);

    void tile_on_mouse_down(TileControl& tile_control);
    void tile_on_mouse_up(const TileControl& tile_control);
    /// The tap move for a cell. One that holds no movable tile is ignored.
    void tile_touched(IVec2 tile_position);

    /// The board is solved: a tile that is being moved stays where it is.
    void game_over();
    /// The board is going: every gesture ends without a trace, and no tap is left waiting.
    void clear();

    [[nodiscard]] TileGlide& glide() { return _glide; }
    [[nodiscard]] bool is_dragging(const TileControl& tile_control) const { return _drag.is_dragging(tile_control); }

private:
    BoardObjectsControl& _board;
    TapQueue _tap_queue;
    TapSlide _tap_slide;
    TapSwap _tap_swap;
    DropPreview _drop_preview;
    TileDrag _drag;
    MultiSlide _multi_slide;
    TileGlide _glide;
};

} // namespace tw
