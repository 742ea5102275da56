/*
 * Measures the board and the outside list in world units, for centring them and fitting the
 * camera. Each axis of the board is measured alone: outer lines with nothing to show are cut off,
 * and the two that remain outermost count by what they show. The list's size follows from the
 * number of its tiles and the width it may take.
 */
#include "board/building/board_geometry.h"

#include "board/model/board_logical_state.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr int x_axis = 0;
constexpr int y_axis = 1;

/// How wide a column or how high a row shows: not at all, as a frame, or in full.
float extent_of_line(const BoardLogicalState& board, int axis, int index) {
    float extent = 0.0F;
    for (const IVec2 position : board.all_positions()) {
        const TileStatePtr state = board.board_get_tile(position);
        // An invisible cell with a spawn still counts as shown. Note that spawn_get() takes the
        // row before the column.
        const bool is_hole = TileState::tile_value_is_invisible(state) && !board.spawn_get(position.y, position.x);
        if (position[axis] == index && !is_hole) {
            extent = std::max(extent, TileState::tile_value_is_border(state) ? tile_half_pitch : tile_pitch);
        }
    }
    return extent;
}

/// Along one axis of the grid, measured from the middle of its first cell.
struct Span {
    float _start = 0.0F;
    float _length = 0.0F;
};

Span visible_span(const BoardLogicalState& board, int axis, int lines) {
    int first = 0;
    int last = lines - 1;
    // Both loops stop where the ends meet, so one line is left even when no line shows anything.
    while (first < last && extent_of_line(board, axis, first) == 0.0F) {
        ++first;
    }
    while (last > first && extent_of_line(board, axis, last) == 0.0F) {
        --last;
    }
    const float first_extent = extent_of_line(board, axis, first);
    // A frame fills the inner half of its cell. With frames in columns 1 and 5 and column 0 empty,
    // the start is 1.5 - 0.5 = 1 pitch and the length 0.5 + 0.5 + 3 = 4 pitches.
    return {._start = (static_cast<float>(first) + 0.5F) * tile_pitch - first_extent,
            ._length =
                first_extent + extent_of_line(board, axis, last) + tile_pitch * static_cast<float>(last - first - 1)};
}

} // namespace

BoardExtent calculate_accurate_board_size_in_world_units(const BoardLogicalState& board) {
    const Span across = visible_span(board, x_axis, board.board_size_horizontal());
    const Span down = visible_span(board, y_axis, board.board_size_vertical());
    // Rows count downwards while y grows upwards, hence the minus.
    return {._size = {across._length, down._length}, ._top_left = {across._start, -down._start}};
}

OutsideListLines calculate_outside_list_sizes(int entries, float space_in_world_units) {
    constexpr float margin = OutsideListLines::margin;
    constexpr float step = margin + tile_pitch;
    // At least one tile per line, however narrow the space, which also keeps the division below
    // from dividing by zero.
    const int per_line =
        std::max(round_to_int(std::floor((space_in_world_units - tile_half_pitch - margin) / step)), 1);
    // Rounds up: 7 tiles at 3 per line give (7 + 2) / 3 = 3 lines, and no tiles give none.
    const int lines = (entries + per_line - 1) / per_line;
    return {._tiles_in_max_line = per_line,
            ._size = {margin + step * static_cast<float>(per_line),
                      tile_pitch + margin + step * static_cast<float>(lines)}};
}

} // namespace tw
