#pragma once

#include "engine/math.h"
#include "engine/signal.h"

#include <optional>

namespace tw {

class BoardObjectsControl;
class TileControl;

/// Flies a tile, by itself, from the board to its place in the outside list or from there to a cell. The board changes
/// at once; the tile takes no touch until it has landed.
class TileGlide {
public:
    explicit TileGlide(BoardObjectsControl& board) : _board(board) {}

    /// The player's tap: a letter leaves the board, or goes to the first empty cell of its word. False when it stays.
    bool tile_touched(TileControl& tile_control);
    /// Brings one letter to its cell of the solution, when one is out of place. False when no letter moved.
    bool put_one_in_right_place();
    /// Only the objects move, for show.
    void move_all_from_outside_into_empty_spaces_in_the_board() const;

private:
    /// False, and nothing happens, for a tile that has no place in the outside list.
    bool glide_out(TileControl& tile, bool is_vfx_on_release);
    /// False, and nothing happens, when the cell is taken or locked.
    bool glide_in(TileControl& tile, IVec2 position);
    void fly(TileControl& tile, Vec3 target, Callback on_landed) const;
    void score_if_right(TileControl& tile, IVec2 position) const;

    /// True when a tile moved: this one to its cell, or the one on that cell out of the way.
    bool glide_from_outside_inside_if_can(TileControl& tile, bool allow_replace);
    [[nodiscard]] bool has_value_of_solution(const TileControl& tile, IVec2 position) const;
    [[nodiscard]] TileControl* find_misplaced_letter() const;

    BoardObjectsControl& _board;
};

} // namespace tw
