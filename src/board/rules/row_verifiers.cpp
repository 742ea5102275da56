/*
 * Judges a board row by row, either as equations or as words. Both verifiers first compare the
 * board's size with that of the stored solution, then give verify_rows the judge for their kind of
 * row. The solution's tiles are not compared, so other arrangements pass too if their rows do.
 * Each row is reduced to its tiles with text and judged, and the judgements are gathered in one
 * Verdict.
 */
#include "board/rules/row_verifiers.h"

#include "board/rules/equation.h"
#include "vocabulary/vocabulary.h"

#include <span>
#include <utility>

namespace tw {

namespace {

/// The tiles of a row that have a face text, from left to right.
using Row = std::span<const TileStatePtr>;

// An empty row neither spoils the solution nor adds approved cells.
enum class RowIs { empty, right, wrong };

// The verdict starts as solved only if no tile with a face is left outside, and a wrong row can
// only turn it to false. The loop does not stop at a wrong row, because right rows below it must
// still be approved.
Verdict verify_rows(const BoardLogicalState& board, const TileStates& outside_list, RowIs (*judge)(Row)) {
    Verdict verdict{._is_solved = !is_outside_list_hold_tiles_with_data_on_face(outside_list)};
    for (int row = 0; row < board.board_size_vertical(); ++row) {
        std::vector<IVec2> cells_with_data;
        for (int column = 0; column < board.board_size_horizontal(); ++column) {
            if (TileState::has_face_with_data(board.board_get_tile(column, row))) {
                cells_with_data.emplace_back(column, row);
            }
        }
        const RowIs judgement = judge(row_faces(board, row));
        if (judgement == RowIs::right) {
            verdict._indication.approved_add(cells_with_data);
        } else if (judgement == RowIs::wrong) {
            verdict._is_solved = false;
        }
    }
    return verdict;
}

std::int64_t calculate(std::int64_t left, std::string_view operation, std::int64_t right) {
    if (operation == TileState::tile_value_plus) {
        return left + right;
    }
    if (operation == TileState::tile_value_minus) {
        return left - right;
    }
    if (operation == TileState::tile_value_multiply) {
        return left * right;
    }
    // Whatever is not plus, minus or multiply is taken as division, which truncates towards zero:
    // -7 / 2 gives -3.
    return right == 0 ? 0 : left / right;
}

/// Nothing when the result leaves the 32 bits that a number on the board may have.
std::optional<std::int64_t> evaluate(const EquationSide& side) {
    if (side._operation.empty()) {
        return side._left;
    }
    // The sum is done in 64 bits so that the range check can see an overflow: 100000 * 100000
    // gives 10000000000, which is then refused.
    const std::int64_t result = calculate(side._left, side._operation, side._right);
    return std::in_range<std::int32_t>(result) ? std::optional{result} : std::nullopt;
}

bool compare(std::int64_t left, std::string_view relation, std::int64_t right) {
    if (relation == TileState::tile_value_less_than) {
        return left < right;
    }
    // A relation other than less-than or more-than is read as equality.
    return relation == TileState::tile_value_more_than ? left > right : left == right;
}

RowIs judge_equation(Row row) {
    if (row.empty()) {
        return RowIs::empty;
    }
    const std::optional<Equation> equation = parse_equation(row);
    if (!equation) {
        return RowIs::wrong;
    }
    const auto left = evaluate(equation->_left);
    const auto right = evaluate(equation->_right);
    // Both sides need a value before they are compared, so a result out of range on either side
    // makes the row wrong.
    return left && right && compare(*left, equation->_relation, *right) ? RowIs::right : RowIs::wrong;
}

RowIs judge_word(Row row) {
    std::string word;
    for (const TileStatePtr& tile : row) {
        // Tiles that are not letters are passed over, so a row holding nothing else counts as
        // empty, not as wrong.
        if (tile->tile_value_is_letter()) {
            word += tile->_tile_value;
        }
    }
    if (word.empty()) {
        return RowIs::empty;
    }
    return Vocabulary::is_in_vocubulary(word) ? RowIs::right : RowIs::wrong;
}

} // namespace

TileStates row_faces(const BoardLogicalState& board, int row) {
    TileStates faces;
    for (int column = 0; column < board.board_size_horizontal(); ++column) {
        const TileStatePtr state = board.board_get_tile(column, row);
        if (state && !state->_tile_value.empty()) {
            faces.push_back(state);
        }
    }
    return faces;
}

Verdict SolutionVerifierEquationByLines::is_valid_solution(const BoardLogicalState& board,
                                                           const TileStates& outside_list) {
    // A board of another size gets the default Verdict: unsolved, with nothing approved.
    return has_size_of_solution(board) ? verify_rows(board, outside_list, judge_equation) : Verdict{};
}

Verdict SolutionVerifierWords::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    return has_size_of_solution(board) ? verify_rows(board, outside_list, judge_word) : Verdict{};
}

} // namespace tw
