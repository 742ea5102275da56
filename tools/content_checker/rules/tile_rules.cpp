#include "board/rules/equation.h"
#include "board/rules/row_verifiers.h"
#include "content_checker/rules/board_survey.h"
#include "content_checker/rules/rules.h"

#include <fmt/core.h>

#include <set>

// Which tiles each kind of puzzle may hold. That they add up to a solution is the verifier's to say.

namespace tw {

namespace {

constexpr int group_kinds = 8;

/// Besides the tiles that `is_allowed` lets through, a board may have blanks, vacancies and holes.
void expect_only(GameCheck& check, const CheckedLevel& level, std::string_view allowed, const TileTest& is_allowed) {
    for (const IVec2& cell : level._board.all_positions()) {
        const TileState& tile = *level._board.board_get_tile(cell);
        const bool is_face = tile.has_face_with_data() || tile.tile_value_is_impossible();
        check.expect(!is_face || is_allowed(tile), level,
                     fmt::format("{} in row {}, column {}, not \"{}\"", allowed, cell.y, cell.x,
                                 level._data.board_data->get_cell(cell.y, cell.x)));
    }
}

void check_numbers(GameCheck& check, const CheckedLevel& level) {
    std::set<int> seen;
    expect_only(check, level, "a number that no other tile has", [&seen](const TileState& tile) {
        return tile.tile_value_is_number() && seen.insert(tile._tile_int_value).second;
    });
    check.expect(count_tiles(level._board, [](const TileState& tile) { return tile.tile_value_is_blank(); }) == 0,
                 level, "no blanks");
}

bool is_exact(const EquationSide& side) {
    return side._operation != TileState::tile_value_divide || (side._right != 0 && side._left % side._right == 0);
}

/// The verifier lets a remainder and a zero divisor pass; a level should not rely on that. A row that does not read
/// as an equation is the verifier's to reject.
bool has_only_exact_divisions(const BoardLogicalState& board, int row) {
    const std::optional<Equation> equation = parse_equation(row_faces(board, row));
    return !equation || (is_exact(equation->_left) && is_exact(equation->_right));
}

void check_sums(GameCheck& check, const CheckedLevel& level) {
    expect_only(check, level, "a number or one of + - × / =", [](const TileState& tile) {
        return tile.tile_value_is_number() || tile.tile_value_is_operator();
    });
    for (int row = 0; row < level._board.board_size_vertical(); ++row) {
        check.expect(has_only_exact_divisions(level._board, row), level,
                     fmt::format("an exact division in row {}", row));
    }
}

bool is_line_piece(const TileState& tile) {
    return tile.tile_value_is_line() && tile._line_start != tile._line_end &&
           tile._tile_value.find_first_not_of("elrud") == std::string::npos;
}

bool is_group_member(const TileState& tile) {
    return tile._tile_int_value >= 0 && tile._tile_int_value < group_kinds;
}

} // namespace

void check_tiles(GameCheck& check) {
    for (const CheckedLevel& level : check.levels()) {
        if (check.has(Feature::build_flavor_ardrell)) {
            check_numbers(check, level);
        }
        if (check.has(Feature::build_for_math)) {
            check_sums(check, level);
        }
        if (check.has(Feature::build_for_words) || check.has(Feature::feature_pellamy)) {
            expect_only(check, level, "a letter", [](const TileState& tile) { return tile.tile_value_is_letter(); });
        }
        if (check.has(Feature::build_for_lines)) {
            expect_only(check, level, "a line piece of two different ones of e, l, r, u and d", is_line_piece);
        }
        if (check.has(Feature::build_for_match_3)) {
            expect_only(check, level, fmt::format("a number below {}", group_kinds), is_group_member);
        }
    }
}

} // namespace tw
