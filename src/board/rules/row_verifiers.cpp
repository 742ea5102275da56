#include "board/rules/row_verifiers.h"

#include "vocabulary/vocabulary.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

namespace tw {

namespace {

/// The tiles of a row that have a face text, from left to right.
using Row = std::span<const TileStatePtr>;

enum class RowIs { empty, right, wrong };

Verdict verify_rows(const BoardLogicalState& board, const TileStates& outside_list, RowIs (*judge)(Row)) {
    Verdict verdict{._is_solved = !is_outside_list_hold_tiles_with_data_on_face(outside_list)};
    for (int row = 0; row < board.board_size_vertical(); ++row) {
        TileStates tiles;
        std::vector<IVec2> cells_with_data;
        for (int column = 0; column < board.board_size_horizontal(); ++column) {
            const TileStatePtr state = board.board_get_tile(column, row);
            if (state && !state->_tile_value.empty()) {
                tiles.push_back(state);
            }
            if (TileState::has_face_with_data(state)) {
                cells_with_data.emplace_back(column, row);
            }
        }
        const RowIs judgement = judge(tiles);
        if (judgement == RowIs::right) {
            verdict._indication.approved_add(cells_with_data);
        } else if (judgement == RowIs::wrong) {
            verdict._is_solved = false;
        }
    }
    return verdict;
}

/// Nothing unless the faces join into the digits of a 32-bit number.
std::optional<std::int64_t> read_operand(Row tiles) {
    std::string digits;
    for (const TileStatePtr& tile : tiles) {
        digits += tile->_tile_value;
    }
    const char* end = digits.data() + digits.size();
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc{} || stop != end || digits.starts_with(TileState::tile_value_minus)) {
        return std::nullopt;
    }
    return value;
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
    return right == 0 ? 0 : left / right;
}

bool is_relation(const TileStatePtr& tile) {
    return TileState::tile_value_is_logical_operator(tile->_tile_value);
}

bool is_arithmetic(const TileStatePtr& tile) {
    return TileState::tile_value_is_operator(tile->_tile_value) && !is_relation(tile);
}

/// A second operator or a relation ends up among an operand's digits, which makes the side invalid.
std::optional<std::int64_t> evaluate_math_expression(Row side) {
    const auto operation = std::find_if(side.begin(), side.end(), is_arithmetic);
    if (operation == side.end()) {
        return read_operand(side);
    }
    const auto left = read_operand({side.begin(), operation});
    const auto right = read_operand({operation + 1, side.end()});
    if (!left || !right) {
        return std::nullopt;
    }
    const std::int64_t result = calculate(*left, (*operation)->_tile_value, *right);
    return std::in_range<std::int32_t>(result) ? std::optional{result} : std::nullopt;
}

bool compare(std::int64_t left, std::string_view relation, std::int64_t right) {
    if (relation == TileState::tile_value_less_than) {
        return left < right;
    }
    return relation == TileState::tile_value_more_than ? left > right : left == right;
}

RowIs judge_equation(Row row) {
    if (row.empty()) {
        return RowIs::empty;
    }
    const auto relation = std::find_if(row.begin(), row.end(), is_relation);
    if (relation == row.end()) {
        return RowIs::wrong;
    }
    const auto left = evaluate_math_expression({row.begin(), relation});
    const auto right = evaluate_math_expression({relation + 1, row.end()});
    return left && right && compare(*left, (*relation)->_tile_value, *right) ? RowIs::right : RowIs::wrong;
}

RowIs judge_word(Row row) {
    std::string word;
    for (const TileStatePtr& tile : row) {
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

Verdict SolutionVerifierEquationByLines::is_valid_solution(const BoardLogicalState& board,
                                                           const TileStates& outside_list) {
    return has_size_of_solution(board) ? verify_rows(board, outside_list, judge_equation) : Verdict{};
}

Verdict SolutionVerifierWords::is_valid_solution(const BoardLogicalState& board, const TileStates& outside_list) {
    return has_size_of_solution(board) ? verify_rows(board, outside_list, judge_word) : Verdict{};
}

} // namespace tw
