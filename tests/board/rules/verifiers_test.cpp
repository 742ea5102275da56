/*
 * Runs the rules that decide whether a board is solved against small boards written as text. The
 * templates at the top build a fresh verifier, hand it the board as its proper solution and then
 * ask for a verdict on that same board, so most tests need only lists of solved and unsolved
 * boards. Tests that move tiles or ask for lines afterwards keep a verifier of their own, because
 * its state has to outlive one verdict. Cells are written as column, then row, and start at 1
 * because the frame takes index 0.
 */
#include "board/rules/equation.h"
#include "board/rules/group_verifiers.h"
#include "board/rules/lines_verifier.h"
#include "board/rules/placement_verifiers.h"
#include "board/rules/row_verifiers.h"
#include "board/written_board.h"
#include "core/features/features.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using Boards = std::initializer_list<std::string_view>;

// The board under test is also its own proper solution, so a verifier that only compares
// placements would approve any board here. An unsolved verdict must therefore come from the
// board's contents or from the tiles passed in `outside`.
template <class Verifier>
Verdict verdict_on(const BoardLogicalState& board, const TileStates& outside = {}) {
    Verifier verifier;
    verifier.set_proper_solution(board);
    return verifier.is_valid_solution(board, outside);
}

// Streams the row text into each failure, since one call covers many boards and the line number
// alone would not tell them apart.
template <class Verifier>
void expect_verdicts(Boards solved, Boards unsolved) {
    for (const std::string_view rows : solved) {
        EXPECT_TRUE(verdict_on<Verifier>(written_board(rows))._is_solved) << rows;
    }
    for (const std::string_view rows : unsolved) {
        EXPECT_FALSE(verdict_on<Verifier>(written_board(rows))._is_solved) << rows;
    }
}

template <class Verifier>
Cells approved_on(std::string_view rows) {
    return verdict_on<Verifier>(written_board(rows))._indication.approved_get_all();
}

TEST(Verifiers, Equations) {
    // Neighbouring digits join across gaps and holes, so "1 . 2 = 9 ! + 3" reads as 12 = 9 + 3.
    // Division drops the remainder, which makes 7 / 2 equal 3, and division by zero gives 0. One
    // false row fails the whole board, as in "1 = 1; 1 = 2", while a board without faces passes.
    expect_verdicts<SolutionVerifierEquationByLines>(
        {"1 2 = 3 × 4", "1 . 2 = 9 ! + 3", "7 / 0 = 0", "7 / 2 = 3", "2 - 5 = 4 - 7", "! ."},
        {"3 + = 3", "+ 3 = 3", "3 = 3 +", "1 + 2 + 3 = 6", "3 = 3 = 3", "3 3", "5 - - 2 = 7", "1 = 1; 1 = 2", "a = a"});
    // Row 1 reads 1 = 2 and gives no approved cells. Row 2 holds, and its hole in column 2 is left
    // out, so columns 1, 3 and 4 remain.
    EXPECT_EQ(approved_on<SolutionVerifierEquationByLines>("1 = 2 !; 2 ! = 2"), (Cells{{1, 2}, {3, 2}, {4, 2}}));
}

// The content checker reads the operands of a row through this, so it must hand them back unevaluated.
TEST(Verifiers, EquationKeepsEachSidesOperands) {
    const auto parsed = [](std::string_view row) { return parse_equation(row_faces(written_board(row), 1)); };
    const std::optional<Equation> equation = parsed("1 2 = 7 . / 0");
    ASSERT_TRUE(equation);
    EXPECT_EQ(std::tuple(equation->_left._left, equation->_left._operation, equation->_relation),
              std::tuple(12, "", "="));
    EXPECT_EQ(std::tuple(equation->_right._left, equation->_right._operation, equation->_right._right),
              std::tuple(7, "/", 0));
    // A side takes at most one operation, so a second plus sign yields no equation at all.
    EXPECT_FALSE(parsed("1 + 2 + 3 = 6"));
    // 2147483648 is one more than a 32-bit int can hold, so the number itself is refused.
    EXPECT_FALSE(parsed("2147483648 = 0"));
}

TEST(Verifiers, SideThatOverflowsIsInvalid) {
    // Wrapped 32-bit arithmetic would accept several of these: 65536 × 65536 is 4294967296, which
    // wraps to 0, and the joined digits 42949 67296 spell the same number. Equal sides do not help
    // once they overflow, while a sum of exactly 2147483647 still fits.
    expect_verdicts<SolutionVerifierEquationByLines>(
        {"2147483646 + 1 = 2147483647"},
        {"65536 × 65536 = 0", "2147483647 + 1 = 1 + 2147483647", "42949 67296 = 0", "99999 999999 = 99999 999999"});
}

TEST(Verifiers, Inequalities) {
    const auto holds = [](std::string_view rows, const std::string& relation) {
        const BoardLogicalState board = written_board(rows);
        // Column 2 of row 1 holds the equals sign in the boards used below. The board is const,
        // but the tile is reached through a pointer, so the new relation is what the verifier
        // sees.
        board.board_get_tile(2, 1)->_tile_value = relation;
        return verdict_on<SolutionVerifierEquationByLines>(board)._is_solved;
    };
    EXPECT_TRUE(holds("2 = 3", "<"));
    EXPECT_FALSE(holds("3 = 3", "<"));
    EXPECT_TRUE(holds("9 = 2 × 4", ">"));
}

TEST(Verifiers, Words) {
    // Gaps are skipped within a word, and a row without letters does not count against the board.
    expect_verdicts<SolutionVerifierWords>({"c a . t", "d o g; ! . !"}, {"c t a", "d o g; x . x"});
}

TEST(Verifiers, Lines) {
    expect_verdicts<SolutionVerifierLines>({"er el", "er ld; ! eu", "er el; er el", "! ."},
                                           {"er .", "er lr", "rd ld; ru lu", "er el ed", "el er"});

    // The verifier is kept in a local because its lines are read after the verdict; the one inside
    // `verdict_on` is gone by then. Only the first row forms a complete line, so its three cells
    // are approved and the unfinished second row adds none.
    SolutionVerifierLines verifier;
    const BoardLogicalState board = written_board("er lr el; er lr !");
    verifier.set_proper_solution(board);
    EXPECT_EQ(verifier.is_valid_solution(board, {})._indication.approved_size(), 3);
    EXPECT_EQ(verifier.get_all_proper_lines(), (std::vector<Cells>{{{1, 1}, {2, 1}, {3, 1}}}));
}

TEST(Verifiers, Groups) {
    // Touching means sharing an edge: in "1 1 .; . . 1" the third tile meets the second only at a
    // corner. A leftover tile such as the 2 in "1 1 1 2" also fails the board.
    expect_verdicts<SolutionVerifierMatch3Group>({"1 1 2; 1 2 2", "! ."}, {"1 1 .; . . 1", "1 1 1 2", "1 1 1 a"});
    // Here three tiles must stand in one row or column, so the bent "1 1; 1 !" fails although its
    // tiles touch.
    expect_verdicts<SolutionVerifierMatch3Straight>({"1 1 1; 2 2 2", "a !; a !; a !"}, {"1 1; 1 !", "1 1 . 1"});
    EXPECT_EQ(approved_on<SolutionVerifierMatch3Group>("1 1 2; 1 2 3"), (Cells{{1, 1}, {1, 2}, {2, 1}}));
}

TEST(Verifiers, Dice) {
    expect_verdicts<SolutionVerifier777>({"6 6 1; 6 2 3", "6 6 6 6"}, {"6 6 . 6", "5 5 5"});
    expect_verdicts<SolutionVerifierThreeStarsNotFour>({"6 6 6 1", "11 11 11 11; 6 6 6 6"}, {"6 6 6 6", "7 7 7"});
    expect_verdicts<SolutionVerifierUntilCertainTilesReached>({"6 1 9"}, {"6 5 5"});
    expect_verdicts<SolutionVerifierEmpty>({"! ."}, {"! 1"});
    expect_verdicts<SolutionVerifierNever>({}, {"! ."});
}

TEST(Verifiers, PlacementGoesByIdentityByValueOrByOrder) {
    BoardLogicalState board = written_board("1 1 2 .");
    SolutionVerifierExact exact;
    SolutionVerifierByValue by_value;
    SolutionVerifierSequence sequence;
    exact.set_proper_solution(board);
    by_value.set_proper_solution(board);
    sequence.set_proper_solution(board);
    // Captures by reference, so each call judges the board as it stands now against the placement
    // stored before the first swap.
    const auto verdicts = [&] {
        return std::array{exact.is_valid_solution(board, {})._is_solved,
                          by_value.is_valid_solution(board, {})._is_solved,
                          sequence.is_valid_solution(board, {})._is_solved};
    };

    EXPECT_EQ(verdicts(), (std::array{true, true, true}));
    // Both tiles show 1, so only the check by value still passes; the other two tell equal faces
    // apart.
    board.swap_tiles({1, 1}, {2, 1});
    EXPECT_EQ(verdicts(), (std::array{false, true, false}));
    board.swap_tiles({1, 1}, {2, 1});
    // With the first swap undone, moving the 2 into the vacancy keeps the reading order 1 1 2,
    // which is enough for the sequence alone.
    board.swap_tiles({3, 1}, {4, 1});
    EXPECT_EQ(verdicts(), (std::array{false, false, true}));
    // A board of another size must be judged unsolved rather than read past its end.
    board = written_board("1");
    EXPECT_EQ(verdicts(), (std::array{false, false, false}));
}

template <class... Verifier>
void expect_outside_faces_to_count(std::string_view rows) {
    // The board has to be solved on its own for every verifier listed, so that the outside tiles
    // alone decide. The first fold needs all of them to accept a hole; the negated second one
    // fails if even one accepts the 4.
    const BoardLogicalState board = written_board(rows);
    EXPECT_TRUE((verdict_on<Verifier>(board, {written_tile("!")})._is_solved && ...));
    EXPECT_FALSE((verdict_on<Verifier>(board, {written_tile("!"), written_tile("4")})._is_solved || ...));
}

TEST(Verifiers, OnlyBlanksMayStayOutsideExceptInDiceGames) {
    expect_outside_faces_to_count<SolutionVerifierExact, SolutionVerifierByValue, SolutionVerifierSequence,
                                  SolutionVerifierEquationByLines, SolutionVerifierWords, SolutionVerifierLines,
                                  SolutionVerifierMatch3Group, SolutionVerifierMatch3Straight>("! .");
    EXPECT_TRUE(verdict_on<SolutionVerifier777>(written_board("6 6 6"), {written_tile("4")})._is_solved);
}

TEST(Verifiers, SwitchesSelectOne) {
    using enum Feature;
    EXPECT_EQ(solution_verifier_new({feature_board, build_for_sliding}), nullptr);
    const auto verifier =
        solution_verifier_new({build_flavor_ardrell, build_flavor_nebbin, feature_dice_war})->factory();
    EXPECT_NE(dynamic_cast<SolutionVerifierThreeStarsNotFour*>(verifier.get()), nullptr);
}

TEST(ConnectivityGraph, BridgeMergesIntoTheGroupOfItsFirstCell) {
    ConnectivityGraph graph;
    graph.groups_add_couple(0, 1, true);
    graph.groups_add_couple(2, 3, true);
    // The couple names cell 3 first, so the group of 2 and 3 comes first in the merged line and
    // the group of 0 and 1 follows it.
    graph.groups_add_couple(3, 0, false);
    EXPECT_EQ(graph.get_all_proper_lines(BoardLogicalState{1, 4}),
              (std::vector<Cells>{{{2, 0}, {3, 0}, {0, 0}, {1, 0}}}));
}

} // namespace
} // namespace tw
