#pragma once

#include "board/model/tile_state_ptr.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tw {

/// One side of an equation row: a number, or two numbers around one of + - × /.
struct EquationSide {
    std::int64_t _left = 0;
    /// Empty when the side is one number, and `_right` is then unused.
    std::string _operation;
    std::int64_t _right = 0;
};

/// An equation row as the player wrote it: two sides around one of = < >.
struct Equation {
    EquationSide _left;
    std::string _relation;
    EquationSide _right;
};

/// Reads the faces of a row, left to right, with digits joined across gaps; nothing unless they hold one relation
/// and each side is a 32-bit number or two around one operator.
[[nodiscard]] std::optional<Equation> parse_equation(std::span<const TileStatePtr> faces);

} // namespace tw
