#pragma once

#include "engine/math.h"

#include <vector>

namespace tw {

class BoardLogicalState;

/// Sorts cells into disjoint groups as pairs of them are reported to be joined: touching numbers of one value, or
/// the pieces of a line. Groups and their members keep the order in which they arose.
class ConnectivityGraph {
public:
    static constexpr int proper_amount_of_edges_for_line = 2;

    /// The criterion, for a line, is that the reporting piece is one of its ends.
    void report_connected(int current_tile_index, int connected_to_tile_index, bool is_criterion_satisfied);
    void groups_add_couple(int first, int second, bool is_criterion_satisfied);
    /// Joins touching number tiles of equal value; with `is_filter`, only those of `filter_value`.
    void create_groups_by_number_values(const BoardLogicalState& board, bool is_filter, int filter_value);

    [[nodiscard]] std::vector<std::vector<IVec2>>
    get_all_groups_by_size(const BoardLogicalState& board, int group_min_size, bool is_exact_minimum) const;
    [[nodiscard]] std::vector<std::vector<IVec2>> get_all_proper_lines(const BoardLogicalState& board) const;
    [[nodiscard]] std::vector<IVec2> get_all_proper_lines_members(const BoardLogicalState& board) const;
    [[nodiscard]] bool is_all_lines_have_proper_amount_of_edges() const;
    [[nodiscard]] int get_all_groups_amount() const { return static_cast<int>(_lines_groups.size()); }

private:
    struct Group {
        /// Cell indexes.
        std::vector<int> _group;
        int _criterion_counter = 0;

        [[nodiscard]] std::vector<IVec2> positions(const BoardLogicalState& board) const;
    };

    [[nodiscard]] std::vector<Group>::iterator find_group(int index);

    std::vector<Group> _lines_groups;
};

} // namespace tw
