/*
 * Array and bit helpers over plain ints; shuffling is handed to ToolsOrder::shuffle_by with a draw
 * taken from the RandomSequence.
 */
#include "core/utilities/tools_controller.h"

#include "core/utilities/tools_order.h"

#include <numeric>

namespace tw::ToolsController {

void ArrayShuffle(RandomSequence& random, std::span<int> array, int start_index, int shuffle_amount) {
    // Calls the generator's own ranged next(), not random_range_int, which ToolsOrder::shuffle
    // uses for this type. Exchanging them could change the order a seed gives.
    const auto draw = [&random](int from, int to) { return random.next(from, to); };
    ToolsOrder::shuffle_by(draw, array, start_index, shuffle_amount);
}

bool ArrayIsItemExist(std::span<const int> array, int search_for, int search_amount) {
    const int index = ArrayFindItem(array, search_for);
    // The index is that of the first match, so one at or past search_amount proves there is none
    // before it.
    return index >= 0 && index < search_amount;
}

int ArrayFindItem(std::span<const int> array, int search_for) {
    const auto found = std::ranges::find(array, search_for);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

void ArrayInitializeWithIdentities(std::span<int> array) {
    std::iota(array.begin(), array.end(), 0);
}

bool bitwise_is_bit_on(int value, int check_bit) {
    // The mask keeps the shift below 32, where it is defined: check_bit 33 tests bit 1.
    return (static_cast<unsigned>(value) & (1U << (static_cast<unsigned>(check_bit) & 31U))) != 0;
}

} // namespace tw::ToolsController
