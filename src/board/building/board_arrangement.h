#pragma once

#include "board/building/board_geometry.h"
#include "engine/handle.h"

#include <vector>

namespace tw {

class BoardObjectsControl;
class LevelInfo;
class TileControl;

/// Centres a built board, has the camera fit it between the bars of the interface, and lays the outside list out in
/// lines below it.
class BoardArrangement {
public:
    BoardArrangement(BoardObjectsControl& board, float align_vertical_from_top);

    void board_objects_arrange(const LevelInfo& info, const BoardExtent& extent);

private:
    [[nodiscard]] bool has_outside_list() const;
    void fit_camera() const;
    void position_story() const;
    [[nodiscard]] float drawer_strip_share() const;
    void lay_out_outside_list();
    /// Where each tile of the outside list stands under the board, with the lines moved left by half the strip.
    [[nodiscard]] std::vector<Vec3> outside_list_places(int entries, float width, float strip) const;
    [[nodiscard]] bool meets_drawer_panel(const std::vector<Vec3>& places) const;
    void on_screen_changed();

    BoardObjectsControl& _board;
    float _align_vertical_from_top;
    BoardExtent _extent;
    /// The tiles that have a place in the lines, in their order. They keep it while they are on the board.
    std::vector<Handle<TileControl>> _listed_tiles;
};

} // namespace tw
