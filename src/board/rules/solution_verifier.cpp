/*
 * Holds what the verifiers share and selects the one for a game. A new verifier holds only a
 * default board as its solution, so set_proper_solution has to come before any judgement that
 * relies on has_size_of_solution. The check of the outside list tells a verifier whether tiles
 * with a face still wait to be placed.
 */
#include "board/rules/solution_verifier.h"

#include "board/rules/group_verifiers.h"
#include "board/rules/lines_verifier.h"
#include "board/rules/placement_verifiers.h"
#include "board/rules/row_verifiers.h"
#include "core/features/features.h"

#include <algorithm>

namespace tw {

void SolutionVerifierInterface::set_proper_solution(const BoardLogicalState& proper_solution_reference) {
    _proper_solution = proper_solution_reference;
}

// Compares dimensions only, never tiles, so it can serve rules that accept more than one
// arrangement.
bool SolutionVerifierInterface::has_size_of_solution(const BoardLogicalState& board) const {
    return board.board_size_horizontal() == _proper_solution.board_size_horizontal() &&
           board.board_size_vertical() == _proper_solution.board_size_vertical();
}

// An empty list gives false, so a game with nothing outside is not held back.
bool is_outside_list_hold_tiles_with_data_on_face(const TileStates& outside_list) {
    return std::any_of(outside_list.begin(), outside_list.end(),
                       [](const TileStatePtr& state) { return TileState::has_face_with_data(state); });
}

// Where a game has several of these switches, the first one here decides.
std::unique_ptr<SolutionVerifierInterface> solution_verifier_new(const Features& features) {
    // Each check returns at once, so reordering them changes the rule of games that have several
    // switches. With both build_for_match_3 and build_for_lines, for example, the group verifier
    // is chosen.
    if (features.is_support(Feature::feature_pellamy)) {
        return std::make_unique<SolutionVerifierByValue>();
    }
    if (features.is_support(Feature::feature_dice_war)) {
        return std::make_unique<SolutionVerifierThreeStarsNotFour>();
    }
    if (features.is_support_any({Feature::build_flavor_nebbin, Feature::build_flavor_orrick})) {
        return std::make_unique<SolutionVerifier777>();
    }
    if (features.is_support(Feature::build_for_match_3)) {
        return std::make_unique<SolutionVerifierMatch3Group>();
    }
    if (features.is_support(Feature::build_for_lines)) {
        return std::make_unique<SolutionVerifierLines>();
    }
    if (features.is_support(Feature::build_for_words)) {
        return std::make_unique<SolutionVerifierWords>();
    }
    if (features.is_support(Feature::build_for_math)) {
        return std::make_unique<SolutionVerifierEquationByLines>();
    }
    if (features.is_support(Feature::build_flavor_ardrell)) {
        return std::make_unique<SolutionVerifierExact>();
    }
    return nullptr;
}

} // namespace tw
