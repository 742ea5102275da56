#pragma once

#include "board/building/board_geometry.h"
#include "engine/clock.h"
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
    /// Gives a tile that is about to leave the board a place at the end of the outside list, unless it has one
    /// already, and lays the list out again. The tiles outside whose places move slide there over the given time.
    void outside_list_join(TileControl& tile_control, Seconds slide_duration);

private:
    [[nodiscard]] bool has_outside_list() const;
    void fit_camera() const;
    void position_story() const;
    [[nodiscard]] float drawer_strip_share() const;
    void list_outside_tiles();
    /// Tiles outside jump to their places unless given the time to slide there.
    void lay_out_outside_list(Seconds slide_duration = 0s);
    [[nodiscard]] std::vector<Vec3> outside_list_places() const;
    /// Where each tile of the outside list stands under the board, with the lines moved left by half the strip.
    [[nodiscard]] std::vector<Vec3> outside_list_places(int entries, float width, float strip) const;
    [[nodiscard]] Rect tile_on_screen(Vec3 place) const;
    [[nodiscard]] bool meets_drawer_panel(const std::vector<Vec3>& places) const;
    [[nodiscard]] bool is_inside_window(const std::vector<Vec3>& places) const;
    void on_screen_changed();

    BoardObjectsControl& _board;
    float _align_vertical_from_top;
    BoardExtent _extent;
    /// The tiles that have a place in the lines, in their order. They keep it while they are on the board.
    std::vector<Handle<TileControl>> _listed_tiles;
};

} // namespace tw
