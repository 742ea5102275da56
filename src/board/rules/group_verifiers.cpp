/*
 * Judges a board by how equal tiles touch or line up, or by how many high dice it holds. The group
 * rules go through find_groups, which builds a new ConnectivityGraph at each call, while the
 * straight rule counts like neighbours outwards from each cell. A verdict also carries the cells
 * that met the rule, so an unsolved board can still have approved cells.
 */
#include "board/rules/group_verifiers.h"

#include "board/model/die_int_value.h"
#include "board/rules/connectivity_graph.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int match_size = 3;

/// Solved when there is any group of matching size, of the given value or of any.
Verdict find_groups(const BoardLogicalState& board, std::optional<int> value, bool is_exact_size) {
    ConnectivityGraph graph;
    // The -1 goes in only when no value was asked for, together with a false flag.
    graph.create_groups_by_number_values(board, value.has_value(), value.value_or(-1));
    Verdict verdict;
    for (const std::vector<IVec2>& group : graph.get_all_groups_by_size(board, match_size, is_exact_size)) {
        verdict._is_solved = true;
        verdict._indication.approved_add(group);
    }
    return verdict;
}

// Leaves out the outermost ring of cells: with a maximum index of 4, x passes from 1 to 3.
bool is_within_frame(const BoardLogicalState& board, IVec2 cell) {
    return cell.x > 0 && cell.y > 0 && cell.x < board.board_horizontal_max_index() &&
           cell.y < board.board_vertical_max_index();
}

std::vector<IVec2> cells_with_data(const BoardLogicalState& board) {
    return board.find_all_tiles_by_characteristic([](const TileState& state) { return state.has_face_with_data(); });
}

/// How many tiles like the one at `cell` follow it in a direction.
int count_alike(const BoardLogicalState& board, IVec2 cell, MoveDirection direction) {
    // The cell must hold a tile, because its value is read without a check; the callers start from
    // cells_with_data.
    const TileStatePtr first = board.board_get_tile(cell);
    int count = 0;
    for (IVec2 next = cell + cell_offset(direction); is_within_frame(board, next); next += cell_offset(direction)) {
        const TileStatePtr state = board.board_get_tile(next);
        if (!TileState::has_face_with_data(state) || state->_tile_value != first->_tile_value) {
            break;
        }
        ++count;
    }
    return count;
}

// Adds the tile itself to the tiles alike on both sides, so each member of a run passes, not just
// its ends: in a run of three the middle one counts 1 + 1 + 1 and the first 2 + 1 + 0.
bool lies_in_run(const BoardLogicalState& board, IVec2 cell, MoveDirection along) {
    return count_alike(board, cell, along) + 1 + count_alike(board, cell, opposite(along)) >= match_size;
}

} // namespace

Verdict SolutionVerifierMatch3Group::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    if (!has_size_of_solution(board)) {
        return {};
    }
    // find_groups calls the board solved at the first group. That isn't enough here, so its answer
    // is overwritten below and only the approved cells are kept.
    Verdict verdict = find_groups(board, std::nullopt, false);
    // Groups are disjoint and hold only tiles with data, so equal counts mean that none is left over.
    verdict._is_solved = verdict._indication.approved_get_all().size() == cells_with_data(board).size() &&
                         !is_outside_list_hold_tiles_with_data_on_face(outside_list);
    return verdict;
}

Verdict SolutionVerifierMatch3Straight::is_valid_solution(const BoardLogicalState& board,
                                                          const TileStates& outside_list) {
    if (!has_size_of_solution(board)) {
        return {};
    }
    Verdict verdict{._is_solved = !is_outside_list_hold_tiles_with_data_on_face(outside_list)};
    for (const IVec2& cell : cells_with_data(board)) {
        // A tile on the outer ring is passed over: it is neither approved nor does it spoil the
        // verdict, and count_alike stops before it too.
        if (!is_within_frame(board, cell)) {
            continue;
        }
        if (lies_in_run(board, cell, MoveDirection::right) || lies_in_run(board, cell, MoveDirection::down)) {
            verdict._indication.approved_add(cell);
        } else {
            verdict._is_solved = false;
        }
    }
    return verdict;
}

Verdict SolutionVerifier777::is_valid_solution(const BoardLogicalState& board, const TileStates& /*outside_list*/) {
    return has_size_of_solution(board) ? find_groups(board, die_value_seven, false) : Verdict{};
}

Verdict SolutionVerifierThreeStarsNotFour::is_valid_solution(const BoardLogicalState& board,
                                                             const TileStates& /*outside_list*/) {
    if (!has_size_of_solution(board)) {
        return {};
    }
    // The highest dice are tried first and may form a larger group. The sevens must match the size
    // exactly, so four touching sevens don't count. When both fail, the verdict of the sevens is
    // returned.
    const Verdict highest = find_groups(board, die_value_highest, false);
    return highest._is_solved ? highest : find_groups(board, die_value_seven, true);
}

Verdict SolutionVerifierUntilCertainTilesReached::is_valid_solution(const BoardLogicalState& board,
                                                                    const TileStates& /*outside_list*/) {
    constexpr int tiles_to_reach = 2;
    // Asks only that the solution has rows; its size isn't compared with the board's.
    if (get_proper_solution().board_size_vertical() == 0) {
        return {};
    }
    Verdict verdict;
    verdict._indication.approved_add(board.find_all_tiles_by_characteristic([](const TileState& state) {
        return state.tile_value_is_number() && state._tile_int_value >= die_value_seven;
    }));
    verdict._is_solved = verdict._indication.approved_size() >= tiles_to_reach;
    return verdict;
}

} // namespace tw
