#pragma once

#include <cstdint>

namespace tw {

/// The numbers that dice hold. A die shows one pip more than its number.
enum class DieIntValue : std::int32_t {
    invalid = -100,
    booster = -2,
    blank = -1,
    one = 0,
    six = 5,
    seven = 6,
    /// The special dice of the map's battles.
    special_first = 6,
    special_last = 11,
};

inline constexpr int die_value_seven = static_cast<int>(DieIntValue::seven);
inline constexpr int die_value_highest = static_cast<int>(DieIntValue::special_last);

} // namespace tw
