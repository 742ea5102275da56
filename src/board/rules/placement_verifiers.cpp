/*
 * Compares a board with its solution cell by cell or by the order of its numbers, or only looks
 * whether any face is left. The two cell-by-cell verifiers share compare_cells and differ just in
 * the match they hand it. They alone approve cells; the others answer a bare yes or no.
 */
#include "board/rules/placement_verifiers.h"

#include <algorithm>

namespace tw {

namespace {

// Walks the solution's positions and reads the same ones on the board, so callers compare the
// sizes first. A mismatch doesn't end the walk, which lets every matching cell be approved.
template <class Match>
Verdict compare_cells(const BoardLogicalState& board, const BoardLogicalState& solution, const TileStates& outside_list,
                      Match match) {
    Verdict verdict{._is_solved = !is_outside_list_hold_tiles_with_data_on_face(outside_list)};
    for (const IVec2& position : solution.all_positions()) {
        if (match(board.board_get_tile(position), solution.board_get_tile(position))) {
            verdict._indication.approved_add(position);
        } else {
            verdict._is_solved = false;
        }
    }
    return verdict;
}

TileStates numbers_in_reading_order(const BoardLogicalState& board) {
    TileStates numbers;
    for (const IVec2& position : board.all_positions()) {
        if (TileStatePtr state = board.board_get_tile(position); TileState::tile_value_is_number(state)) {
            numbers.push_back(std::move(state));
        }
    }
    return numbers;
}

} // namespace

Verdict SolutionVerifierExact::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    if (!has_size_of_solution(board)) {
        return {};
    }
    // Compares the pointers, not the faces: another tile with the same face doesn't match.
    return compare_cells(board, get_proper_solution(), outside_list, std::equal_to<>{});
}

Verdict SolutionVerifierByValue::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    if (!has_size_of_solution(board)) {
        return {};
    }
    const auto is_equal = [](const TileStatePtr& first, const TileStatePtr& second) {
        return TileState::is_equal(first, second);
    };
    return compare_cells(board, get_proper_solution(), outside_list, is_equal);
}

Verdict SolutionVerifierSequence::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    if (!has_size_of_solution(board) || is_outside_list_hold_tiles_with_data_on_face(outside_list)) {
        return {};
    }
    const TileStates wanted = numbers_in_reading_order(get_proper_solution());
    const TileStates present = numbers_in_reading_order(board);
    // The sizes are compared first because std::equal reads as many present tiles as are wanted.
    // Numbers beyond the wanted ones don't matter: with two wanted and three present, only the
    // first two are compared.
    return {._is_solved = present.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), present.begin())};
}

// Needs neither a solution nor a matching size, and tiles outside the board don't count.
Verdict SolutionVerifierEmpty::is_valid_solution(const BoardLogicalState& board, const TileStates& /*outside_list*/) {
    const auto has_face = [](const TileState& state) { return state.has_face_with_data(); };
    return {._is_solved = board.find_all_tiles_by_characteristic(has_face).empty()};
}

Verdict SolutionVerifierNever::is_valid_solution(const BoardLogicalState& /*board*/,
                                                 const TileStates& /*outside_list*/) {
    return {};
}

} // namespace tw
