/*
 * Cuts a row of faces into two sides and the relation between them, or gives nothing when any part
 * can't be read. parse_equation splits at the first relation and hands both halves to parse_side,
 * which splits at the first arithmetic sign and leaves the digits to read_operand. All refusals
 * start in read_operand or at a missing relation and travel up as an empty optional.
 */
#include "board/rules/equation.h"

#include "board/model/tile_state.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tw {

namespace {

using Faces = std::span<const TileStatePtr>;

/// Nothing unless the faces join into the digits of a 32-bit number.
std::optional<std::int64_t> read_operand(Faces faces) {
    std::string digits;
    for (const TileStatePtr& face : faces) {
        digits += face->_tile_value;
    }
    const char* end = digits.data() + digits.size();
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // An empty operand and one past 2147483647 both come back as an error, and a tail such as the
    // sign in "3+" leaves `stop` short of `end`. A leading minus needs its own test, since
    // from_chars would accept it.
    if (error != std::errc{} || stop != end || digits.starts_with(TileState::tile_value_minus)) {
        return std::nullopt;
    }
    return value;
}

bool is_relation(const TileStatePtr& face) {
    return TileState::tile_value_is_logical_operator(face->_tile_value);
}

bool is_arithmetic(const TileStatePtr& face) {
    return TileState::tile_value_is_operator(face->_tile_value) && !is_relation(face);
}

/// A second operator or a relation ends up among an operand's digits, which makes the side invalid.
std::optional<EquationSide> parse_side(Faces side) {
    const auto operation = std::find_if(side.begin(), side.end(), is_arithmetic);
    if (operation == side.end()) {
        const auto number = read_operand(side);
        return number ? std::optional{EquationSide{._left = *number}} : std::nullopt;
    }
    const auto left = read_operand({side.begin(), operation});
    const auto right = read_operand({operation + 1, side.end()});
    if (!left || !right) {
        return std::nullopt;
    }
    return EquationSide{._left = *left, ._operation = (*operation)->_tile_value, ._right = *right};
}

} // namespace

std::optional<Equation> parse_equation(Faces faces) {
    const auto relation = std::find_if(faces.begin(), faces.end(), is_relation);
    if (relation == faces.end()) {
        return std::nullopt;
    }
    auto left = parse_side({faces.begin(), relation});
    auto right = parse_side({relation + 1, faces.end()});
    if (!left || !right) {
        return std::nullopt;
    }
    return Equation{._left = std::move(*left), ._relation = (*relation)->_tile_value, ._right = std::move(*right)};
}

} // namespace tw
