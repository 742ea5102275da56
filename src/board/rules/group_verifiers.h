#pragma once

#include "board/rules/solution_verifier.h"

namespace tw {

/// Every tile lies in a group of three or more touching tiles of its value.
class SolutionVerifierMatch3Group : public SolutionVerifier<SolutionVerifierMatch3Group> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// Every tile lies in a straight run of three or more alike.
class SolutionVerifierMatch3Straight : public SolutionVerifier<SolutionVerifierMatch3Straight> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// Three or more sevens touch.
class SolutionVerifier777 : public SolutionVerifier<SolutionVerifier777> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// Three or more dice of the highest value touch, or else exactly three sevens.
class SolutionVerifierThreeStarsNotFour : public SolutionVerifier<SolutionVerifierThreeStarsNotFour> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// Two dice anywhere have reached seven or more.
class SolutionVerifierUntilCertainTilesReached : public SolutionVerifier<SolutionVerifierUntilCertainTilesReached> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

} // namespace tw
