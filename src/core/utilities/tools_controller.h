#pragma once

#include "engine/clock.h"

#include <span>

namespace tw {
class RandomSequence;
}

/// Small helpers for dates, arrays of integers and bits.
namespace tw::ToolsController {

[[nodiscard]] constexpr bool DateTimeIsBefore(DateTime reference_time, DateTime compare_to) {
    return reference_time < compare_to;
}

[[nodiscard]] constexpr bool DateTimeIsAfter(DateTime reference_time, DateTime compare_to) {
    return reference_time > compare_to;
}

[[nodiscard]] constexpr bool DateTimeIsEqual(DateTime reference_time, DateTime compare_to) {
    return reference_time == compare_to;
}

/// Shuffles the elements from `start_index` up to, but without, the index `shuffle_amount`.
void ArrayShuffle(RandomSequence& random, std::span<int> array, int start_index, int shuffle_amount);
/// Looks at the first `search_amount` elements only.
[[nodiscard]] bool ArrayIsItemExist(std::span<const int> array, int search_for, int search_amount);
/// The index of the first match, or -1.
[[nodiscard]] int ArrayFindItem(std::span<const int> array, int search_for);
void ArrayInitializeWithIdentities(std::span<int> array);

/// Only the low five bits of `check_bit` count.
[[nodiscard]] bool bitwise_is_bit_on(int value, int check_bit);

} // namespace tw::ToolsController
