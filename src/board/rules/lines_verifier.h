#pragma once

#include "board/rules/connectivity_graph.h"
#include "board/rules/solution_verifier.h"

namespace tw {

/// Every line piece meets its neighbours, and every line runs between two end pieces.
class SolutionVerifierLines : public SolutionVerifier<SolutionVerifierLines> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;

    /// The complete lines of the latest check.
    [[nodiscard]] std::vector<std::vector<IVec2>> get_all_proper_lines() const;
    /// Whether a line leaves the cell that way. For `stay`, whether a line ends there.
    [[nodiscard]] static bool is_pointing(const BoardLogicalState& board, IVec2 check_position,
                                          MoveDirection neighboring_direction);

private:
    ConnectivityGraph _last_connectivity_graph;
    BoardLogicalState _last_board_checked;
};

} // namespace tw
