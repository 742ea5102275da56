#pragma once

#include "board/rules/solution_indication.h"
#include "engine/color.h"
#include "engine/math.h"

#include <memory>
#include <vector>

namespace tw {

class BoardLogicalState;
class BoardObjectsControl;
class SolutionVerifierInterface;
class TileControl;

inline constexpr Color color_good{0.01F, 0.956F, 0.0F, 1.0F};
inline constexpr Color color_bad{0.992F, 0.941F, 0.0F, 1.0F};
/// The blink of a tile that has landed.
inline constexpr Color color_sky_blue{0.529F, 0.807F, 0.921F, 1.0F};

/// Tells the player and the level what a change of the board has come to: the verdict, the marks on right and wrong
/// tiles, the colours of finished lines, and the points.
class BoardFeedback {
public:
    BoardFeedback(BoardObjectsControl& board, std::unique_ptr<SolutionVerifierInterface> solution_verifier);
    ~BoardFeedback();

    void solution_verification_set_proper_solution(const BoardLogicalState& board) const;
    [[nodiscard]] SolutionVerifierInterface& solution_verifier() const { return *_solution_verifier; }
    [[nodiscard]] bool is_valid_solution() const { return _is_valid_solution; }
    /// Forgets the last verdict and every position of the last board.
    void clear();

    /// Ends all play when the board turns out to be solved.
    void after_board_change();

    /// Scores the die on the cell, with a rising text.
    void score_for_tile(IVec2 tile_position) const;
    void score_change(IVec2 position_in_board, const TileControl& tile_control, int score_change) const;

private:
    void solution_verification_check();
    void score_approved_dice() const;
    void update_solution_indication_after_verification();
    void update_identifiers_for_lines_after_verification() const;

    BoardObjectsControl& _board;
    std::unique_ptr<SolutionVerifierInterface> _solution_verifier;
    bool _is_valid_solution = false;
    SolutionIndication _last_solution_indication;
    std::vector<IVec2> _last_tiles_not_approved_list;
};

} // namespace tw
