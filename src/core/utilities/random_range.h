#pragma once

#include <span>

namespace tw {

class Random;

struct IntRange {
    int _min = 0;
    int _max = 0;
    float _weight = 0.0F;
};

struct FloatRange {
    float _min = 0.0F;
    float _max = 0.0F;
    float _weight = 0.0F;
};

/// Chooses one of several ranges by weight, then a value inside it. An empty list throws std::invalid_argument.
namespace RandomRange {

struct FloatChoice {
    float _value = 0.0F;
    int _range_index = -1;
};

[[nodiscard]] int Range(Random& random, std::span<const IntRange> ranges);
[[nodiscard]] FloatChoice Range(Random& random, std::span<const FloatRange> ranges);

} // namespace RandomRange

} // namespace tw
