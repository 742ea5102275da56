#pragma once

#include "engine/math.h"

#include <array>
#include <cstdint>

namespace tw {

/// A step on the board, whose x grows to the right and whose y grows downward.
enum class MoveDirection : std::int32_t { stay, left, right, up, down };

inline constexpr std::array move_directions_all_list{MoveDirection::stay, MoveDirection::left, MoveDirection::right,
                                                     MoveDirection::up, MoveDirection::down};
/// In the order in which the board's searches try them.
inline constexpr std::array move_directions_without_stay_list{MoveDirection::left, MoveDirection::right,
                                                              MoveDirection::up, MoveDirection::down};

[[nodiscard]] IVec2 cell_offset(MoveDirection direction);
[[nodiscard]] MoveDirection opposite(MoveDirection direction);

} // namespace tw
