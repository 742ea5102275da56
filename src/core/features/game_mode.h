#pragma once

#include <cstddef>

namespace tw {

/// The five level groups, each with its own sequence of levels and its own saved results.
enum class GameMode : int {
    SlidingLineOne,
    SlidingLineTwo,
    SlidingLineThree,
    SlidingLineFour,
    SlidingLineFive,

    GAME_MODE_DEFAULT = SlidingLineOne,
    GAME_MODE_FIRST = SlidingLineOne,
    GAME_MODE_LAST = SlidingLineFive,
    GAME_MODES_AMOUNT = 5,
};

inline constexpr std::size_t game_modes_amount = static_cast<std::size_t>(GameMode::GAME_MODES_AMOUNT);

/// The mode's place in a table that has one entry for each.
[[nodiscard]] constexpr std::size_t to_index(GameMode game_mode) {
    return static_cast<std::size_t>(game_mode);
}

} // namespace tw
