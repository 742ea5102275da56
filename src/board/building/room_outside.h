#pragma once

#include "engine/handle.h"
#include "engine/math.h"

#include <span>

namespace tw {

class BoardObjectsControl;
class TileControl;

/// What the window leaves the rows of tiles that stand outside the board, the drawer's and the outside list's, and
/// how closely their tiles may stand. Both rows ask it here, so that they cannot come to disagree. It is measured
/// where the board shows, so that a row laid out while the board is hidden behind the camera, as it is under the
/// settings, stands right when the board shows again.
class RoomOutside {
public:
    RoomOutside(const BoardObjectsControl& board, std::span<const Handle<TileControl>> tiles);

    /// The window under the board holder, in the plane of the faces of the tiles whose middles lie at `middle_z`
    /// there, without the share of its width at the right edge.
    [[nodiscard]] Rect window_at_faces(float middle_z, float strip_share = 0.0F) const;
    /// In tile pitches. A tile outside the board takes touches a little beyond its edges; with no narrower gaps, a
    /// finger on one tile's face never picks up its neighbour.
    [[nodiscard]] float least_gap() const;
    /// Where a point under the board holder stands in the world while the board shows.
    [[nodiscard]] static Vec3 shown_in_world(const BoardObjectsControl& board, Vec3 place);

private:
    const BoardObjectsControl& _board;
    std::span<const Handle<TileControl>> _tiles;
};

/// Where the gaps of a row are narrower than two touch areas' reach, they would overlap there, and a press between
/// two tiles would lift whichever stands nearer the camera or came first: each tile's touch area stops halfway to its
/// neighbour. The gaps are those along the row's lines and between them, in pitches of a tile at its size in
/// the row.
void part_touch_areas(std::span<const Handle<TileControl>> tiles, Vec2 gaps);

} // namespace tw
