#pragma once

#include "engine/random.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

/// Shuffles of any list or array, in place. Boards and prizes are recomputed from their seeds, so the number, order
/// and bounds of the draws made here must never change.
namespace tw::ToolsOrder {

/// In [range_min, range_max), from one draw.
[[nodiscard]] inline int random_range_int(RandomSequence& random, int range_min, int range_max) {
    return range_min + random.next() % (range_max - range_min);
}

/// One downward Fisher-Yates pass. `draw(from, to)` answers an index in [from, to).
template <class List, class Draw>
void shuffle_by(Draw draw, List& list, int start_index, int shuffle_amount) {
    const int end = std::min(static_cast<int>(std::size(list)), shuffle_amount);
    for (int index = end; index > start_index + 1; --index) {
        std::iter_swap(std::begin(list) + (index - 1), std::begin(list) + draw(start_index, index));
    }
}

/// `shuffle_amount` is the index at which the shuffled part ends, not its length.
template <class List>
void shuffle(Random& random, List& list, int start_index, int shuffle_amount) {
    shuffle_by([&random](int from, int to) { return random.range(from, to); }, list, start_index, shuffle_amount);
}

template <class List>
void shuffle(RandomSequence& random, List& list, int start_index, int shuffle_amount) {
    const auto draw = [&random](int from, int to) { return random_range_int(random, from, to); };
    shuffle_by(draw, list, start_index, shuffle_amount);
}

/// The whole list, with either kind of generator.
template <class Generator, class List>
void shuffle(Generator& random, List& list) {
    ToolsOrder::shuffle(random, list, 0, static_cast<int>(std::size(list)));
}

/// Reseeds the generator first; later draws go on from where the shuffle leaves it.
template <class List>
void shuffle(Random& random, List& list, int start_index, int shuffle_amount, std::int32_t seed) {
    random.reseed(seed);
    ToolsOrder::shuffle(random, list, start_index, shuffle_amount);
}

template <class List>
void shuffle(Random& random, List& list, std::int32_t seed) {
    ToolsOrder::shuffle(random, list, 0, static_cast<int>(std::size(list)), seed);
}

/// One line for each element.
template <class List>
[[nodiscard]] std::string to_string(const List& list) {
    std::string text;
    for (const auto& element : list) {
        text += fmt::format("<{}>\n", element);
    }
    return text;
}

} // namespace tw::ToolsOrder
