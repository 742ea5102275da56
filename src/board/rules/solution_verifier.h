#pragma once

#include "board/model/board_logical_state.h"
#include "board/rules/solution_indication.h"

#include <memory>

namespace tw {

class Features;

/// What a verifier makes of a board.
struct Verdict {
    bool _is_solved = false;
    SolutionIndication _indication;
};

/// The rule by which a game is won. It only reads the board.
class SolutionVerifierInterface {
public:
    virtual ~SolutionVerifierInterface() = default;

    /// Keeps a copy of the grid that shares its states, so call it before any shuffle.
    void set_proper_solution(const BoardLogicalState& proper_solution_reference);
    [[nodiscard]] const BoardLogicalState& get_proper_solution() const { return _proper_solution; }

    /// `outside_list` holds the states of the tiles that lie outside the board.
    [[nodiscard]] virtual Verdict is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) = 0;
    /// A new verifier of the same kind, without a solution.
    [[nodiscard]] virtual std::unique_ptr<SolutionVerifierInterface> factory() const = 0;

protected:
    [[nodiscard]] bool has_size_of_solution(const BoardLogicalState& board) const;

private:
    BoardLogicalState _proper_solution;
};

/// Gives a verifier its factory().
template <class Verifier>
class SolutionVerifier : public SolutionVerifierInterface {
public:
    [[nodiscard]] std::unique_ptr<SolutionVerifierInterface> factory() const override {
        return std::make_unique<Verifier>();
    }
};

/// Blanks and boosters may stay outside a solved board; tiles with something on their face may not.
[[nodiscard]] bool is_outside_list_hold_tiles_with_data_on_face(const TileStates& outside_list);

/// The verifier that a game's switches select, or null when they select none.
[[nodiscard]] std::unique_ptr<SolutionVerifierInterface> solution_verifier_new(const Features& features);

} // namespace tw
