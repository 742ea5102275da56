#pragma once

#include <string_view>

namespace tw {

/// The full-screen windows. Analytics reports these numbers, so they never change.
enum class UIWindowName {
    none = 0,
    main = 1,
    game = 2,
    configurations = 3,
    /// There is no such window: the win is celebrated over the board.
    level_end_success = 4,
    level_end_failure = 5,
    levels = 6,
    achievements = 8,
    before_ads = 9,
    map = 10,
};

/// The enumerator's name; empty for any other value.
[[nodiscard]] std::string_view to_string(UIWindowName window);

} // namespace tw
