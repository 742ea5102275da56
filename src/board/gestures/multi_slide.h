#pragma once

#include "board/gestures/slide_momentum.h"
#include "board/gestures/touches_to_force.h"
#include "board/model/board_locker.h"
#include "engine/handle.h"
#include "engine/scene/routine.h"

#include <optional>

namespace tw {

class BoardObjectsControl;
class DropPreview;
class TileControl;

/// The finger pushes a tile along rows and columns, through empty cells. Meanwhile the tile is off the logical board,
/// and the one or two cells under it are locked. On release it settles on one of them.
class MultiSlide {
public:
    MultiSlide(BoardObjectsControl& board, DropPreview& drop_preview) : _board(board), _drop_preview(drop_preview) {}

    /// False while it still waits for the tile's cell.
    [[nodiscard]] bool is_dragging() const { return _routine.is_running() && _slide.has_value(); }
    /// A tile whose cell is locked is taken as soon as it is free, if that is soon and the finger is still down.
    void start(TileControl& tile_control);
    void release(const TileControl& tile_control);
    /// Ends at once, without settling.
    void abandon();

private:
    /// What there is from the taking of the tile to its release.
    struct Slide {
        LockGroup _locked_group_moving_on;
        TouchesToForce _touches;
        SlideMomentum _momentum;
        IVec2 _desired_position_in_board{0};
    };

    /// A place on the way from one cell to its neighbour.
    struct Step {
        IVec2 _next{0};
        Vec3 _local_position{0.0F};
    };

    Routine tile_multi_slide_run();
    [[nodiscard]] bool is_held() const;
    void take_tile(Vec3 touch_point);
    void follow_finger();
    void settle();
    void let_go();

    [[nodiscard]] bool is_free(IVec2 position) const;
    [[nodiscard]] std::optional<Step> tile_multi_slide_handle_physical_slide(IVec2 base, Vec3 cursor_in_board) const;
    [[nodiscard]] std::optional<IVec2> find_position_to_release();
    void lock_cells(std::initializer_list<IVec2> positions);
    void unlock_cells();

    BoardObjectsControl& _board;
    DropPreview& _drop_preview;
    RoutineHandle _routine;
    Handle<TileControl> _tile_control;
    bool _is_need_to_release = false;
    std::optional<Slide> _slide;
};

} // namespace tw
