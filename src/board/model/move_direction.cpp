/*
 * Looks up a direction's cell step and its reverse in tables indexed by the enum's number, so both
 * tables must keep the enum's order.
 */
#include "board/model/move_direction.h"

namespace tw {

IVec2 cell_offset(MoveDirection direction) {
    constexpr std::array<IVec2, move_directions_all_list.size()> offsets{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    // `at` throws std::out_of_range for a number outside the enum.
    return offsets.at(static_cast<std::size_t>(direction));
}

MoveDirection opposite(MoveDirection direction) {
    constexpr std::array opposites{MoveDirection::stay, MoveDirection::right, MoveDirection::left, MoveDirection::down,
                                   MoveDirection::up};
    return opposites.at(static_cast<std::size_t>(direction));
}

} // namespace tw
