#include "play/tap_solver.h"

#include "board/rules/puzzle.h"
#include "driver/driver.h"
#include "play/tap_planner.h"

namespace tw {

namespace {

/// Long enough for a move to end and be verified, and shorter than the celebration of a win.
constexpr Seconds move_time = 1s;

BoardLogicalState as_logical_board(const DriverState::Board& shown) {
    BoardLogicalState board{static_cast<int>(shown._cells.size()), static_cast<int>(shown._cells.front().size())};
    for (const IVec2& cell : board.all_positions()) {
        board.board_set_tile(cell, std::make_shared<TileState>(shown._cells[cell.y][cell.x]._text, cell));
    }
    return board;
}

} // namespace

bool win_by_taps(Driver& driver) {
    const GameDefinition& game = driver.session().game();
    const DriverState start = driver.state();
    const DriverState::Level& level = start._level.value();
    const DriverState::Board& shown = start._board.value();
    const BoardLogicalState solved = board_data_to_board_state(
        *game._all_levels._levels_sequences.at(level._mode)._levels_data.at(level._id).board_data);

    const auto plan = game._features.is_support(Feature::build_for_sliding) ? plan_slides : plan_swaps;
    for (const IVec2& cell : plan(as_logical_board(shown), solved)) {
        driver.tap(shown._cells[cell.y][cell.x]._at);
        driver.wait(move_time);
        // Most boards have other solutions, and the plan may pass through one.
        if (driver.state()._level.value()._is_won) {
            return true;
        }
    }
    return false;
}

} // namespace tw
