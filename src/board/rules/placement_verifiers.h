#pragma once

#include "board/rules/solution_verifier.h"

namespace tw {

/// Every cell holds the very tile that it holds in the solution.
class SolutionVerifierExact : public SolutionVerifier<SolutionVerifierExact> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// Every cell holds a tile equal to the one in the solution.
class SolutionVerifierByValue : public SolutionVerifier<SolutionVerifierByValue> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// The number tiles come in the solution's reading order, wherever the gaps are.
class SolutionVerifierSequence : public SolutionVerifier<SolutionVerifierSequence> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// No tile with something on its face is left on the board.
class SolutionVerifierEmpty : public SolutionVerifier<SolutionVerifierEmpty> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// For boards that cannot be won.
class SolutionVerifierNever : public SolutionVerifier<SolutionVerifierNever> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

} // namespace tw
