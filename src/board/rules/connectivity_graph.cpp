/*
 * Builds disjoint groups of cell indexes out of joined pairs. Pairs come one by one from outside
 * or from a scan of equal numbers, and all go through groups_add_couple(), which starts, extends
 * or fuses groups and adds up how often the criterion held. The queries then pick groups by size
 * or by that count. Nothing here empties the groups, so a changed board needs a fresh graph.
 */
#include "board/rules/connectivity_graph.h"

#include "board/model/board_logical_state.h"

#include <algorithm>

namespace tw {

std::vector<IVec2> ConnectivityGraph::Group::positions(const BoardLogicalState& board) const {
    std::vector<IVec2> cells;
    cells.reserve(_group.size());
    for (const int index : _group) {
        cells.push_back(board.convert_indexes_1d_to_2d(index));
    }
    return cells;
}

std::vector<ConnectivityGraph::Group>::iterator ConnectivityGraph::find_group(int index) {
    return std::find_if(_lines_groups.begin(), _lines_groups.end(), [index](const Group& group) {
        return std::find(group._group.begin(), group._group.end(), index) != group._group.end();
    });
}

void ConnectivityGraph::report_connected(int current_tile_index, int connected_to_tile_index,
                                         bool is_criterion_satisfied) {
    groups_add_couple(current_tile_index, connected_to_tile_index, is_criterion_satisfied);
}

// For a line over cells 4, 5 and 6, the reports (4,5,true), (5,4,false), (5,6,false) and
// (6,5,true) give one group of three cells with a count of 2. A repeated pair adds no cell, but
// its criterion is counted again.
void ConnectivityGraph::groups_add_couple(int first, int second, bool is_criterion_satisfied) {
    const int count = is_criterion_satisfied ? 1 : 0;
    const auto of_first = find_group(first);
    const auto of_second = find_group(second);
    const auto none = _lines_groups.end();

    if (of_first == none && of_second == none) {
        _lines_groups.push_back({{first, second}, count});
    } else if (of_first == none) {
        of_second->_criterion_counter += count;
        of_second->_group.push_back(first);
    } else {
        of_first->_criterion_counter += count;
        if (of_second == none) {
            of_first->_group.push_back(second);
        } else if (of_second != of_first) {
            of_first->_criterion_counter += of_second->_criterion_counter;
            of_first->_group.insert(of_first->_group.end(), of_second->_group.begin(), of_second->_group.end());
            // Erased last, since this invalidates of_second, and of_first too if it stands later
            // in the list.
            _lines_groups.erase(of_second);
        }
    }
}

void ConnectivityGraph::create_groups_by_number_values(const BoardLogicalState& board, bool is_filter,
                                                       int filter_value) {
    for (const IVec2& cell : board.all_positions()) {
        const TileStatePtr tile = board.board_get_tile(cell);
        if (!TileState::tile_value_is_number(tile) || (is_filter && tile->_tile_int_value != filter_value)) {
            continue;
        }
        // Two directions are enough, because each touching pair is met from its upper or left
        // cell. A number with no equal neighbour enters no group at all.
        for (const MoveDirection direction : {MoveDirection::down, MoveDirection::right}) {
            const TileStatePtr neighbor = board.board_get_neighboring_tile_state(cell, direction);
            if (TileState::tile_value_is_number(neighbor) && neighbor->_tile_int_value == tile->_tile_int_value) {
                // The criterion is false here, so these pairs add nothing to the count that marks
                // a proper line.
                groups_add_couple(board.convert_indexes_2d_to_1d(cell),
                                  board.convert_indexes_2d_to_1d(cell + cell_offset(direction)), false);
            }
        }
    }
}

std::vector<std::vector<IVec2>> ConnectivityGraph::get_all_groups_by_size(const BoardLogicalState& board,
                                                                          int group_min_size,
                                                                          bool is_exact_minimum) const {
    std::vector<std::vector<IVec2>> groups;
    for (const Group& group : _lines_groups) {
        const int size = static_cast<int>(group._group.size());
        // Of groups with three and five cells, a minimum of three gives both, and the exact
        // minimum only the first.
        if (is_exact_minimum ? size == group_min_size : size >= group_min_size) {
            groups.push_back(group.positions(board));
        }
    }
    return groups;
}

std::vector<std::vector<IVec2>> ConnectivityGraph::get_all_proper_lines(const BoardLogicalState& board) const {
    std::vector<std::vector<IVec2>> lines;
    for (const Group& group : _lines_groups) {
        if (group._criterion_counter == proper_amount_of_edges_for_line) {
            lines.push_back(group.positions(board));
        }
    }
    return lines;
}

std::vector<IVec2> ConnectivityGraph::get_all_proper_lines_members(const BoardLogicalState& board) const {
    std::vector<IVec2> members;
    for (const std::vector<IVec2>& line : get_all_proper_lines(board)) {
        members.insert(members.end(), line.begin(), line.end());
    }
    return members;
}

// True also when there are no groups, so a caller that needs a line must ask
// get_all_groups_amount() as well.
bool ConnectivityGraph::is_all_lines_have_proper_amount_of_edges() const {
    return std::all_of(_lines_groups.begin(), _lines_groups.end(),
                       [](const Group& group) { return group._criterion_counter == proper_amount_of_edges_for_line; });
}

} // namespace tw
