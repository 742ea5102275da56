/*
 * Checks that line pieces join up, by asking for each cell and direction whether the neighbour
 * points back, and gathers the joined pairs in a connectivity graph. The graph and a copy of its
 * board are kept, so get_all_proper_lines answers for the last board that passed the size check; a
 * board refused there leaves the earlier result in place.
 */
#include "board/rules/lines_verifier.h"

namespace tw {

Verdict SolutionVerifierLines::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    if (!has_size_of_solution(board)) {
        return {};
    }
    // Both are replaced together, since the graph is fed one-dimensional indexes that mean a cell
    // only on a board of the same shape.
    _last_connectivity_graph = {};
    _last_board_checked = board;

    bool is_every_piece_met = true;
    for (const IVec2& cell : board.all_positions()) {
        for (const auto direction :
             {MoveDirection::up, MoveDirection::right, MoveDirection::down, MoveDirection::left}) {
            if (!is_pointing(board, cell, direction)) {
                continue;
            }
            const IVec2 neighbor = cell + cell_offset(direction);
            if (is_pointing(board, neighbor, opposite(direction))) {
                // A joined pair is reported twice, once from each cell, and each report tells only
                // whether its own `cell` is an end.
                _last_connectivity_graph.report_connected(board.convert_indexes_2d_to_1d(cell),
                                                          board.convert_indexes_2d_to_1d(neighbor),
                                                          is_pointing(board, cell, MoveDirection::stay));
            } else {
                // One loose end fails the board, but the scan goes on so that finished lines
                // elsewhere are still approved.
                is_every_piece_met = false;
            }
        }
    }

    Verdict verdict;
    verdict._is_solved = is_every_piece_met && _last_connectivity_graph.is_all_lines_have_proper_amount_of_edges() &&
                         !is_outside_list_hold_tiles_with_data_on_face(outside_list);
    verdict._indication.approved_add(_last_connectivity_graph.get_all_proper_lines_members(board));
    return verdict;
}

std::vector<std::vector<IVec2>> SolutionVerifierLines::get_all_proper_lines() const {
    return _last_connectivity_graph.get_all_proper_lines(_last_board_checked);
}

bool SolutionVerifierLines::is_pointing(const BoardLogicalState& board, IVec2 check_position,
                                        MoveDirection neighboring_direction) {
    const TileStatePtr piece = board.is_inside_board(check_position) ? board.board_get_tile(check_position) : nullptr;
    if (!TileState::tile_value_is_line(piece)) {
        return false;
    }
    switch (neighboring_direction) {
    case MoveDirection::stay:
        return piece->tile_value_line_is_edge();
    case MoveDirection::left:
        return piece->tile_value_line_is_left();
    case MoveDirection::right:
        return piece->tile_value_line_is_right();
    case MoveDirection::up:
        return piece->tile_value_line_is_up();
    case MoveDirection::down:
        return piece->tile_value_line_is_down();
    }
    return false;
}

} // namespace tw
