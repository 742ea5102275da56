/*
 * Keeps a grid of tile states in one flat array, row after row, and answers where tiles are, what
 * lies beside them and which of them a tap would push. Positions are turned into array indexes
 * through checked_index, so one off the grid throws instead of reaching a cell of another row. The
 * predicate searches share a single scan. Spawn marks are a separate layer with an order of calls:
 * set the marks, collect the list, then read it. Copied boards share their tile states, so a
 * change to a state shows in both.
 */
#include "board/model/board_logical_state.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tw {

// The grid starts with no states; board_set_tile fills it cell by cell.
BoardLogicalState::BoardLogicalState(int vertical_size, int horizontal_size)
    : _vertical_size(vertical_size),
      _horizontal_size(horizontal_size),
      _board_data_state(static_cast<std::size_t>(vertical_size) * horizontal_size) {}

// The spawn members are left out of the list and so start empty: spawn_any_exist answers false on
// the copy until spawn_set is called on it.
BoardLogicalState::BoardLogicalState(const BoardLogicalState& reference)
    : _vertical_size(reference._vertical_size),
      _horizontal_size(reference._horizontal_size),
      _board_data_state(reference._board_data_state) {}

// Builds a copy and moves it in, so this board also loses the spawn marks and the collected list
// it had before.
BoardLogicalState& BoardLogicalState::operator=(const BoardLogicalState& reference) {
    if (this != &reference) {
        *this = BoardLogicalState{reference};
    }
    return *this;
}

// The flat index alone can't reveal a bad column: on a board 5 wide, (-1, 2) would give -1 + 2 * 5
// = 9, which is the cell (4, 1).
std::size_t BoardLogicalState::checked_index(IVec2 position) const {
    if (!is_on_grid(position)) {
        throw std::out_of_range(fmt::format("the cell ({}, {}) is off the board", position.x, position.y));
    }
    return static_cast<std::size_t>(convert_indexes_2d_to_1d(position));
}

TileStatePtr BoardLogicalState::board_get_tile(IVec2 position) const {
    return _board_data_state[checked_index(position)];
}

// Column first, unlike convert_indexes_2d_to_1d and the spawn methods, whose two-number forms take
// the row first.
TileStatePtr BoardLogicalState::board_get_tile(int horizontal_index, int vertical_index) const {
    return board_get_tile({horizontal_index, vertical_index});
}

void BoardLogicalState::board_set_tile(IVec2 position, TileStatePtr tile_state) {
    // The index is checked before anything changes, so a throw leaves both the board and the tile
    // as they were.
    TileStatePtr& cell = _board_data_state[checked_index(position)];
    cell = std::move(tile_state);
    // A null state empties the cell. The state that was replaced keeps its old position, so a
    // caller that still uses it must update that itself.
    if (cell) {
        cell->_tile_position = position;
    }
}

// Both positions are read before the first write, so an off-grid one throws with nothing moved.
// The local pointer holds the first state while its cell is overwritten.
void BoardLogicalState::swap_tiles(IVec2 position_first, IVec2 position_second) {
    TileStatePtr first = board_get_tile(position_first);
    board_set_tile(position_first, board_get_tile(position_second));
    board_set_tile(position_second, std::move(first));
}

std::vector<IVec2> BoardLogicalState::all_positions() const {
    std::vector<IVec2> positions;
    positions.reserve(_board_data_state.size());
    for (int row = 0; row < _vertical_size; ++row) {
        for (int column = 0; column < _horizontal_size; ++column) {
            positions.emplace_back(column, row);
        }
    }
    return positions;
}

bool BoardLogicalState::is_on_grid(IVec2 position) const {
    return position.x >= 0 && position.x < _horizontal_size && position.y >= 0 && position.y < _vertical_size;
}

bool BoardLogicalState::is_inside_board(IVec2 position) const {
    // The grid check has to come first, because checked_index throws for the off-grid positions
    // that callers may ask about.
    return is_on_grid(position) && TileState::tile_value_is_internal(_board_data_state[checked_index(position)]);
}

// Judges the cell at the position recorded in the state, without checking that this cell really
// holds the state. Tiles in the outside list record (-1, -1) and so fail the grid check.
bool BoardLogicalState::is_inside_board(const TileStatePtr& tile_state) const {
    return tile_state && is_inside_board(tile_state->_tile_position);
}

bool BoardLogicalState::is_invalid_position(const TileStatePtr& tile_state) {
    return tile_state && is_invalid_position(tile_state->_tile_position);
}

std::optional<IVec2> BoardLogicalState::board_get_neighboring_tile_position_if_on_board(IVec2 tile_position,
                                                                                        MoveDirection direction) const {
    const IVec2 neighbor = tile_position + cell_offset(direction);
    // The offset of `stay` is zero, so without this test a tile would be reported as its own
    // neighbour.
    if (direction == MoveDirection::stay || !is_inside_board(neighbor)) {
        return std::nullopt;
    }
    return neighbor;
}

TileStatePtr BoardLogicalState::board_get_neighboring_tile_state(IVec2 tile_position, MoveDirection direction) const {
    const auto neighbor = board_get_neighboring_tile_position_if_on_board(tile_position, direction);
    return neighbor ? board_get_tile(*neighbor) : nullptr;
}

bool BoardLogicalState::are_neighbors(IVec2 first, IVec2 second) {
    // Counts steps along both axes: (2, 3) and (3, 3) give 1, a diagonal pair gives 2 and a cell
    // with itself gives 0.
    return std::abs(first.x - second.x) + std::abs(first.y - second.y) == 1;
}

// Length is ignored, so (3, -1) gives `up` although its horizontal part is larger.
MoveDirection BoardLogicalState::directional_vector_to_direction(IVec2 vector) {
    if (vector.y != 0) {
        return vector.y > 0 ? MoveDirection::down : MoveDirection::up;
    }
    if (vector.x != 0) {
        return vector.x > 0 ? MoveDirection::right : MoveDirection::left;
    }
    return MoveDirection::stay;
}

int BoardLogicalState::convert_indexes_2d_to_1d(int position_vertical, int position_horizontal) const {
    // On a board 6 wide, row 2 and column 3 give 3 + 2 * 6 = 15. convert_indexes_1d_to_2d reverses
    // it: 15 % 6 = 3 and 15 / 6 = 2.
    return position_horizontal + position_vertical * _horizontal_size;
}

int BoardLogicalState::convert_indexes_2d_to_1d(IVec2 position) const {
    return convert_indexes_2d_to_1d(position.y, position.x);
}

IVec2 BoardLogicalState::convert_indexes_1d_to_2d(int index) const {
    return {index % _horizontal_size, index / _horizontal_size};
}

// The number depends on the width, so decode it only with a board of the same width.
int BoardLogicalState::encode_position_to_unique_number(IVec2 position) const {
    return convert_indexes_2d_to_1d(position);
}

IVec2 BoardLogicalState::decode_unique_number_to_position(int number) const {
    return convert_indexes_1d_to_2d(number);
}

int BoardLogicalState::convert_internal_indexes_2d_to_1d(int position_vertical, int position_horizontal) const {
    // Leaves out a frame one cell thick on each side: on a board 6 wide, column 2 and row 3 give 1
    // + 2 * 4 = 9.
    return (position_horizontal - 1) + (position_vertical - 1) * (_horizontal_size - 2);
}

int BoardLogicalState::convert_internal_indexes_2d_to_1d(IVec2 position_external) const {
    return convert_internal_indexes_2d_to_1d(position_external.y, position_external.x);
}

void BoardLogicalState::spawn_reset() {
    _spawn_state.clear();
    _spawn_list.clear();
}

void BoardLogicalState::spawn_set(int position_vertical, int position_horizontal) {
    // Checked before the resize, so a bad position throws without making spawn_any_exist true.
    const std::size_t index = checked_index({position_horizontal, position_vertical});
    // Only the first mark since a reset changes the size; later calls keep the marks already set.
    // The collected list isn't touched, so call spawn_list_collect after the last mark.
    _spawn_state.resize(_board_data_state.size());
    _spawn_state[index] = true;
}

bool BoardLogicalState::spawn_get(int position_vertical, int position_horizontal) const {
    // The mark array is empty until the first mark, so it must not be indexed before that test.
    return spawn_any_exist() && _spawn_state[checked_index({position_horizontal, position_vertical})];
}

void BoardLogicalState::spawn_list_collect() {
    _spawn_list = find_all_tiles_by_characteristic_with_empty(
        [this](const TileStatePtr&, IVec2 position) { return spawn_get(position.y, position.x); });
}

// Filters a copy against the tiles as they are now; the collected list keeps its occupied cells
// for later calls.
std::vector<IVec2> BoardLogicalState::spawn_list_get_vacant() const {
    std::vector<IVec2> vacant = _spawn_list;
    std::erase_if(vacant, [this](IVec2 cell) { return !TileState::tile_value_is_vacant(board_get_tile(cell)); });
    return vacant;
}

std::vector<IVec2> BoardLogicalState::find_all_vacant_tiles() const {
    return find_all_tiles_by_characteristic_with_empty(
        [](const TileStatePtr& state, IVec2) { return TileState::tile_value_is_vacant(state); });
}

std::vector<IVec2> BoardLogicalState::find_all_movable_tiles() const {
    return find_all_tiles_by_characteristic([](const TileState& state) { return state.can_be_moved(); });
}

std::vector<IVec2>
BoardLogicalState::find_all_tiles_by_characteristic(const std::function<bool(const TileState&)>& characteristic) const {
    // An empty predicate is passed on as such, to keep its meaning of cells without a state.
    // Wrapped in the lambda below, it would look present and throw when called.
    if (!characteristic) {
        return find_all_tiles_by_characteristic_with_empty(nullptr);
    }
    return find_all_tiles_by_characteristic_with_empty(
        [&characteristic](const TileStatePtr& state, IVec2) { return state && characteristic(*state); });
}

std::vector<IVec2> BoardLogicalState::find_all_tiles_by_characteristic_with_empty(
    const std::function<bool(const TileStatePtr&, IVec2)>& characteristic) const {
    std::vector<IVec2> found;
    for (const IVec2& position : all_positions()) {
        const TileStatePtr& state = _board_data_state[checked_index(position)];
        if (characteristic ? characteristic(state, position) : !state) {
            found.push_back(position);
        }
    }
    return found;
}

std::optional<IVec2> BoardLogicalState::find_tile_with_value(std::string_view tile_value) const {
    // Compares the stored face text. A tile read from text has lost its immovable prefix and
    // opponent mark there, so "12" also finds an opponent's 12.
    const auto found =
        std::find_if(_board_data_state.begin(), _board_data_state.end(),
                     [tile_value](const auto& state) { return state && state->_tile_value == tile_value; });
    return found == _board_data_state.end() ? std::nullopt : find_tile_in_board(*found);
}

std::optional<IVec2> BoardLogicalState::find_tile_in_board(const TileStatePtr& tile_state) const {
    // Compares pointers, not contents: an equal tile in another cell is no match. The answer comes
    // from the cell's index, so it doesn't rely on the position recorded in the state.
    const auto found = std::find(_board_data_state.begin(), _board_data_state.end(), tile_state);
    // Without the null test, a null argument would match the first cell that has no state.
    if (!tile_state || found == _board_data_state.end()) {
        return std::nullopt;
    }
    return convert_indexes_1d_to_2d(static_cast<int>(found - _board_data_state.begin()));
}

std::optional<TileRun> BoardLogicalState::tile_check_can_move_multiple_horizontally_or_vertically_and_get_movable_tiles(
    IVec2 initial_tile_position) const {
    if (!TileState::can_be_moved(board_get_tile(initial_tile_position))) {
        return std::nullopt;
    }
    // The first direction with a vacancy in reach wins, even if another has a nearer one: with
    // vacancies both left and up, the run goes left.
    for (const MoveDirection direction : move_directions_without_stay_list) {
        if (auto run = find_run(initial_tile_position, direction)) {
            return run;
        }
    }
    return std::nullopt;
}

std::optional<TileRun> BoardLogicalState::find_run(IVec2 initial_tile_position, MoveDirection direction) const {
    std::vector<IVec2> tiles;
    for (IVec2 position = initial_tile_position; is_inside_board(position); position += cell_offset(direction)) {
        const TileStatePtr state = board_get_tile(position);
        if (!state) {
            continue;
        }
        if (state->tile_value_is_vacant()) {
            // Reversed so that each tile can step into a cell already free. With tiles in columns
            // 1 and 2, a vacancy in column 3 and a tap on column 1, the run is column 2, then
            // column 1.
            return TileRun{direction, {tiles.rbegin(), tiles.rend()}};
        }
        // A tile that can't move blocks the whole line, even with a vacancy behind it.
        if (!state->can_be_moved()) {
            break;
        }
        tiles.push_back(position);
    }
    return std::nullopt;
}

std::string BoardLogicalState::ToString() const {
    std::string text;
    for (int row = 0; row < _vertical_size; ++row) {
        for (int column = 0; column < _horizontal_size; ++column) {
            const TileStatePtr state = board_get_tile(column, row);
            // The label gives the row first, so the tile at position (3, 1) is printed as [1][3].
            text += fmt::format("[{}][{}]: {}; ", row, column, state ? state->ToString() : std::string{});
        }
        text += '\n';
    }
    return text;
}

} // namespace tw
