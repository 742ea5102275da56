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
/// lines below it. The camera fits the board and the list as they are built, and stays while the level is played, so
/// that no tile moves from under a finger that aims at it; a list that outgrows the room left below the board packs
/// its tiles more closely instead.
class BoardArrangement {
public:
    BoardArrangement(BoardObjectsControl& board, float align_vertical_from_top);

    void board_objects_arrange(const LevelInfo& info, const BoardExtent& extent);
    /// Gives a tile that is about to leave the board a place at the end of the outside list, unless it has one
    /// already, and lays the list out again. The tiles outside whose places move slide there over the given time.
    void outside_list_join(TileControl& tile_control, Seconds slide_duration);
    /// The share of their size at which the tiles of the outside list stand there.
    [[nodiscard]] float outside_list_scale() const { return _outside_list_scale; }

private:
    /// Where each tile of the outside list stands under the board, the share of its size at which it stands, and the
    /// gaps along the lines and between them, in pitches of a tile at that size.
    struct ListLayout {
        std::vector<Vec3> _places;
        float _scale = 1.0F;
        Vec2 _gaps{OutsideListLines::margin / tile_pitch};
    };

    [[nodiscard]] bool has_outside_list() const;
    void fit_camera() const;
    void position_story() const;
    [[nodiscard]] float drawer_strip_share() const;
    void list_outside_tiles();
    /// Tiles outside jump to their places unless given the time to slide there.
    void lay_out_outside_list(Seconds slide_duration = 0s);
    [[nodiscard]] ListLayout outside_list_layout() const;
    /// With the lines moved left by half the strip.
    [[nodiscard]] ListLayout outside_list_layout(int entries, float width, float strip) const;
    /// The lines that the list has at the build, and keeps while they fit.
    [[nodiscard]] std::vector<Vec3> outside_list_places(int entries, float width, float strip) const;
    [[nodiscard]] ListLayout packed_outside_list(int entries, float width, float strip) const;
    /// Of the face of a tile standing at the share of its size.
    [[nodiscard]] Rect tile_on_screen(Vec3 place, float scale) const;
    [[nodiscard]] bool meets_drawer_panel(const ListLayout& layout) const;
    [[nodiscard]] bool is_inside_window(const ListLayout& layout) const;
    void on_screen_changed();

    BoardObjectsControl& _board;
    float _align_vertical_from_top;
    BoardExtent _extent;
    /// The tiles that have a place in the lines, in their order. They keep it while they are on the board.
    std::vector<Handle<TileControl>> _listed_tiles;
    float _outside_list_scale = 1.0F;
};

} // namespace tw
