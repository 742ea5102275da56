#pragma once

#include "board/model/move_direction.h"
#include "board/model/tile_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Features;
class Random;

enum class ShuffleType : std::int32_t { sliding, swapping };

/// The line of tiles that one tap pushes toward a vacancy.
struct TileRun {
    MoveDirection _move_direction = MoveDirection::stay;
    /// From the tile next to the vacancy back to the touched one.
    std::vector<IVec2> _tiles;
};

/// The board as data: a grid of shared tile states, frame included. A position is (column, row) from the top left.
/// A cell without a state counts as vacant. A copy holds the same states in the same cells, but no spawn marks.
class BoardLogicalState {
public:
    /// The position of every tile in the outside list.
    static constexpr IVec2 _invalid_position_in_board{-1, -1};
    static constexpr std::array<IVec2, 8> _neighbors_relative{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

    BoardLogicalState() = default;
    BoardLogicalState(int vertical_size, int horizontal_size);
    BoardLogicalState(const BoardLogicalState& reference);
    BoardLogicalState(BoardLogicalState&&) noexcept = default;
    BoardLogicalState& operator=(const BoardLogicalState& reference);
    BoardLogicalState& operator=(BoardLogicalState&&) noexcept = default;
    ~BoardLogicalState() = default;

    /// Throws std::out_of_range for a position off the grid.
    [[nodiscard]] TileStatePtr board_get_tile(IVec2 position) const;
    [[nodiscard]] TileStatePtr board_get_tile(int horizontal_index, int vertical_index) const;
    /// Also writes the position into the state.
    void board_set_tile(IVec2 position, TileStatePtr tile_state);
    void swap_tiles(IVec2 position_first, IVec2 position_second);

    [[nodiscard]] int board_size_horizontal() const { return _horizontal_size; }
    [[nodiscard]] int board_size_vertical() const { return _vertical_size; }
    [[nodiscard]] int board_horizontal_max_index() const { return _horizontal_size - 1; }
    [[nodiscard]] int board_vertical_max_index() const { return _vertical_size - 1; }
    /// Every cell of the grid, in reading order.
    [[nodiscard]] std::vector<IVec2> all_positions() const;

    [[nodiscard]] bool is_on_grid(IVec2 position) const;
    /// On the grid and part of the playing area.
    [[nodiscard]] bool is_inside_board(IVec2 position) const;
    [[nodiscard]] bool is_inside_board(const TileStatePtr& tile_state) const;
    [[nodiscard]] static bool is_invalid_position(IVec2 position) { return position == _invalid_position_in_board; }
    [[nodiscard]] static bool is_invalid_position(const TileStatePtr& tile_state);

    /// Nothing for `stay`, and for a neighbour that is not inside the board.
    [[nodiscard]] std::optional<IVec2> board_get_neighboring_tile_position_if_on_board(IVec2 tile_position,
                                                                                       MoveDirection direction) const;
    [[nodiscard]] TileStatePtr board_get_neighboring_tile_state(IVec2 tile_position, MoveDirection direction) const;
    [[nodiscard]] static bool are_neighbors(IVec2 first, IVec2 second);
    /// The vertical part decides when there is one.
    [[nodiscard]] static MoveDirection directional_vector_to_direction(IVec2 vector);

    [[nodiscard]] int convert_indexes_2d_to_1d(int position_vertical, int position_horizontal) const;
    [[nodiscard]] int convert_indexes_2d_to_1d(IVec2 position) const;
    [[nodiscard]] IVec2 convert_indexes_1d_to_2d(int index) const;
    [[nodiscard]] int encode_position_to_unique_number(IVec2 position) const;
    [[nodiscard]] IVec2 decode_unique_number_to_position(int number) const;
    /// The index among the cells inside the frame.
    [[nodiscard]] int convert_internal_indexes_2d_to_1d(int position_vertical, int position_horizontal) const;
    [[nodiscard]] int convert_internal_indexes_2d_to_1d(IVec2 position_external) const;

    void spawn_reset();
    void spawn_set(int position_vertical, int position_horizontal);
    [[nodiscard]] bool spawn_get(int position_vertical, int position_horizontal) const;
    [[nodiscard]] bool spawn_any_exist() const { return !_spawn_state.empty(); }
    void spawn_list_collect();
    /// The marked cells in reading order, as last collected.
    [[nodiscard]] const std::vector<IVec2>& spawn_list_get() const { return _spawn_list; }
    [[nodiscard]] std::vector<IVec2> spawn_list_get_vacant() const;

    // Searches answer in reading order. An empty predicate finds the cells without a state.
    [[nodiscard]] std::vector<IVec2> find_all_vacant_tiles() const;
    [[nodiscard]] std::vector<IVec2> find_all_movable_tiles() const;
    /// Asks only about cells that have a state.
    [[nodiscard]] std::vector<IVec2>
    find_all_tiles_by_characteristic(const std::function<bool(const TileState&)>& characteristic) const;
    [[nodiscard]] std::vector<IVec2> find_all_tiles_by_characteristic_with_empty(
        const std::function<bool(const TileStatePtr&, IVec2)>& characteristic) const;
    [[nodiscard]] std::optional<IVec2> find_tile_with_value(std::string_view tile_value) const;
    [[nodiscard]] std::optional<IVec2> find_tile_in_board(const TileStatePtr& tile_state) const;

    /// What a tap on this cell would push; nothing when no vacancy lies in line with it.
    [[nodiscard]] std::optional<TileRun>
    tile_check_can_move_multiple_horizontally_or_vertically_and_get_movable_tiles(IVec2 initial_tile_position) const;

    // Shuffles make only moves that the player can undo. Each reseeds `random`.
    [[nodiscard]] static ShuffleType shuffle_type_by_features(const Features& features);
    void shuffle(int steps, std::int32_t seed, ShuffleType shuffle_type, Random& random);
    void shuffle_with_slides(int steps, std::int32_t seed, Random& random);
    void shuffle_with_swaps(int steps, std::int32_t seed, Random& random);

    [[nodiscard]] std::string ToString() const;

private:
    [[nodiscard]] std::size_t checked_index(IVec2 position) const;
    [[nodiscard]] std::optional<TileRun> find_run(IVec2 initial_tile_position, MoveDirection direction) const;

    int _vertical_size = 0;
    int _horizontal_size = 0;
    TileStates _board_data_state;
    /// Empty until the first mark.
    std::vector<bool> _spawn_state;
    std::vector<IVec2> _spawn_list;
};

} // namespace tw
