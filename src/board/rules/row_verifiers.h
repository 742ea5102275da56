#pragma once

#include "board/rules/solution_verifier.h"

namespace tw {

/// The tiles of a row that have a face text, from left to right: what the row verifiers read.
[[nodiscard]] TileStates row_faces(const BoardLogicalState& board, int row);

/// Every row that holds anything is a true comparison. A side is one number, or two around one operator; digits
/// join across gaps, division drops the fraction, and dividing by zero gives zero.
class SolutionVerifierEquationByLines : public SolutionVerifier<SolutionVerifierEquationByLines> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

/// The letters of every row, joined across gaps, spell a word of the vocabulary.
class SolutionVerifierWords : public SolutionVerifier<SolutionVerifierWords> {
public:
    [[nodiscard]] Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) override;
};

} // namespace tw
