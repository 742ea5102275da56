#pragma once

namespace tw {

class BoardLogicalState;

/// Measures how far a shuffled board is from its solution.
class BoardShufflingAssessment {
public:
    virtual ~BoardShufflingAssessment() = default;

    [[nodiscard]] virtual int score_get(const BoardLogicalState& initial, const BoardLogicalState& current) const = 0;
};

/// Adds up the steps from each tile to the first cell that had its value.
class BoardShufflingAssessmentManhattanDistance : public BoardShufflingAssessment {
public:
    [[nodiscard]] int score_get(const BoardLogicalState& initial, const BoardLogicalState& current) const override;
};

/// Counts the cells that have lost their value.
class BoardShufflingAssessmentNotInPlace : public BoardShufflingAssessment {
public:
    [[nodiscard]] int score_get(const BoardLogicalState& initial, const BoardLogicalState& current) const override;
};

} // namespace tw
