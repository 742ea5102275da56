/*
 * Scores how much a board differs from its initial state, either by the distance of the values
 * from their homes or by the number of cells whose value changed. Both walk the initial board's
 * positions and treat a missing tile like one without text.
 */
#include "board/rules/shuffling_assessment.h"

#include "board/model/board_logical_state.h"

#include <cstdlib>

namespace tw {

namespace {

std::string value_at(const BoardLogicalState& board, IVec2 cell) {
    const TileStatePtr state = board.board_get_tile(cell);
    return state ? state->_tile_value : std::string{};
}

} // namespace

int BoardShufflingAssessmentManhattanDistance::score_get(const BoardLogicalState& initial,
                                                         const BoardLogicalState& current) const {
    int score = 0;
    for (const IVec2& cell : initial.all_positions()) {
        const std::string value = value_at(current, cell);
        if (const auto home = value.empty() ? std::nullopt : initial.find_tile_with_value(value)) {
            // A value now at (3, 2) whose home is (1, 1) adds 2 + 1 = 3; one the initial board
            // lacks adds nothing.
            score += std::abs(home->x - cell.x) + std::abs(home->y - cell.y);
        }
    }
    return score;
}

int BoardShufflingAssessmentNotInPlace::score_get(const BoardLogicalState& initial,
                                                  const BoardLogicalState& current) const {
    int score = 0;
    for (const IVec2& cell : initial.all_positions()) {
        const std::string value = value_at(initial, cell);
        // Swapping two different values counts twice, but moving a tile into an empty cell counts
        // once, for the cell it left.
        if (!value.empty() && value != value_at(current, cell)) {
            ++score;
        }
    }
    return score;
}

} // namespace tw
