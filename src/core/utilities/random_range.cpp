/*
 * Picks a range in proportion to its weight, then draws a value within it. Both overloads share
 * choose, which makes the first draw; the second comes from the chosen range.
 */
#include "core/utilities/random_range.h"

#include "engine/random.h"

#include <stdexcept>

namespace tw::RandomRange {

namespace {

template <class WeightedRange>
std::size_t choose(Random& random, std::span<const WeightedRange> ranges) {
    if (ranges.empty()) {
        throw std::invalid_argument("At least one range must be included.");
    }
    const std::size_t last = ranges.size() - 1;
    // A single range wins whatever its weight, and uses up no draw.
    if (last == 0) {
        return 0;
    }

    float sum = 0.0F;
    for (const WeightedRange& range : ranges) {
        sum += range._weight;
    }
    const float drawn = random.value();
    float cumulative = 0.0F;
    // Weights 1 and 3 give shares of 0.25 and 0.75: a draw of 0.2 stops at index 0, while 0.6
    // falls through to the last.
    for (std::size_t index = 0; index < last; ++index) {
        cumulative += ranges[index]._weight / sum;
        if (drawn <= cumulative) {
            return index;
        }
    }
    // The last range takes what rounding leaves over, and everything when all weights are 0.
    return last;
}

} // namespace

int Range(Random& random, std::span<const IntRange> ranges) {
    const IntRange& range = ranges[choose(random, ranges)];
    return random.range(range._max, range._min);
}

FloatChoice Range(Random& random, std::span<const FloatRange> ranges) {
    const std::size_t index = choose(random, ranges);
    return {random.range(ranges[index]._max, ranges[index]._min), static_cast<int>(index)};
}

} // namespace tw::RandomRange
