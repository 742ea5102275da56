#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/scene/routine.h"

namespace tw {

class BoardObjectsControl;
class DropPreview;
class TileControl;

/// Lifts a tile and lets it follow the finger until that is released. It locks no cell, and a tile of the board keeps
/// its own until it is dropped.
class TileDrag {
public:
    TileDrag(BoardObjectsControl& board, DropPreview& drop_preview) : _board(board), _drop_preview(drop_preview) {}

    [[nodiscard]] bool is_dragging() const { return _routine.is_running(); }
    [[nodiscard]] bool is_dragging(const TileControl& tile_control) const {
        return is_dragging() && _tile_control.get() == &tile_control;
    }
    void start(TileControl& tile_control);
    /// The finger has left this tile. It is dropped in the drag's next step, if it is the dragged one.
    void release(const TileControl& tile_control);
    /// Ends at once, and leaves the tile where it is.
    void abandon();

private:
    Routine tile_dragging_run();
    [[nodiscard]] Vec3 point_above_finger() const;
    void show_drop_cell(Vec3 point) const;
    void end_indications() const;

    BoardObjectsControl& _board;
    DropPreview& _drop_preview;
    RoutineHandle _routine;
    Handle<TileControl> _tile_control;
    bool _is_need_to_release = false;
};

} // namespace tw
