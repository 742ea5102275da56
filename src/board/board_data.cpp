/*
 * Keeps two parallel grids in step: the logical state of each cell and the tile object that shows
 * it. put, vacate and swap change both, while tile_control_set touches the objects alone. init
 * must come first, since the grid's size and numbering are taken from the logical board.
 */
#include "board/board_data.h"

#include "board/model/board_logical_state.h"
#include "board/tiles/tile_control.h"

namespace tw {

void BoardData::init(std::shared_ptr<BoardLogicalState> board_logical_state) {
    _board_logical_state = std::move(board_logical_state);
    // Makes one empty handle per cell; later writes replace entries and do not grow the list.
    _tile_control.assign(_board_logical_state->all_positions().size(), nullptr);
}

void BoardData::clear() {
    _board_logical_state.reset();
    _tile_control.clear();
}

TileControl* BoardData::tile_control_get(IVec2 position) const {
    // Checked before index_of, which needs a board.
    const bool is_on_grid = _board_logical_state && _board_logical_state->is_on_grid(position);
    return is_on_grid ? _tile_control[index_of(position)].get() : nullptr;
}

void BoardData::tile_control_set(IVec2 position, TileControl* tile_control) {
    _tile_control.at(index_of(position)) = tile_control;
}

// Does not clear the cell that the tile came from; that is left to the caller.
void BoardData::put(IVec2 position, TileControl& tile_control) {
    _board_logical_state->board_set_tile(position, tile_control.get_state_for_read_only());
    tile_control_set(position, &tile_control);
}

void BoardData::vacate(IVec2 position) {
    _board_logical_state->board_set_tile(position, nullptr);
    tile_control_set(position, nullptr);
}

// Both positions must be on the grid.
void BoardData::swap(IVec2 first, IVec2 second) {
    _board_logical_state->swap_tiles(first, second);
    std::swap(_tile_control[index_of(first)], _tile_control[index_of(second)]);
}

// A position off the grid counts as not empty, so it does not pass for a free place.
bool BoardData::is_empty(IVec2 position) const {
    return _board_logical_state->is_on_grid(position) &&
           TileState::tile_value_is_vacant(_board_logical_state->board_get_tile(position));
}

std::size_t BoardData::index_of(IVec2 position) const {
    return static_cast<std::size_t>(_board_logical_state->convert_indexes_2d_to_1d(position));
}

} // namespace tw
