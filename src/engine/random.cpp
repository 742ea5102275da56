/*
 * Draws 64 bits at a time from a seeded state and scales their upper part into the range asked
 * for. The same seed and the same calls give the same numbers.
 */
#include "engine/random.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tw {

RandomBits::RandomBits(std::int32_t seed) : _state(static_cast<std::uint32_t>(seed)) {}

std::uint64_t RandomBits::next() {
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

std::int32_t RandomBits::between(std::int32_t from, std::int32_t to) {
    // Needs 64 bits, since the span can reach 4294967295.
    const std::int64_t span = std::int64_t{to} - from;
    // Scales the upper 32 bits to 0 up to the span less one: a draw halfway through its range
    // gives 5 for a span of 10. A span of zero still uses up a draw.
    const auto steps = static_cast<std::int64_t>(((next() >> 32U) * static_cast<std::uint64_t>(std::abs(span))) >> 32U);
    return static_cast<std::int32_t>(span < 0 ? from - steps : from + steps);
}

float Random::value() {
    // A float holds 24 bits exactly, and dividing by the highest such number lets 1 be reached.
    constexpr float highest = (1U << 24U) - 1U;
    return static_cast<float>(_bits.next() >> 40U) / highest;
}

float Random::range(float from, float to) {
    const float drawn = from + (to - from) * value();
    // Rounding could carry the result just past a bound.
    return std::clamp(drawn, std::min(from, to), std::max(from, to));
}

std::int32_t RandomSequence::next() {
    return _bits.between(0, std::numeric_limits<std::int32_t>::max());
}

double RandomSequence::next_double() {
    // With 53 bits, the largest result is still below 1.
    return static_cast<double>(_bits.next() >> 11U) * 0x1.0p-53;
}

} // namespace tw
