#pragma once

#include <cstdint>

namespace tw {

/// The bits behind both generators (SplitMix64). Boards and prizes are recomputed from their seeds, so neither
/// this sequence nor the way in which a draw is brought into its range may ever change.
class RandomBits {
public:
    explicit RandomBits(std::int32_t seed);

    std::uint64_t next();
    /// From `from` up to, but without, `to`; counts down when `to` is the smaller. Equal bounds give that number.
    std::int32_t between(std::int32_t from, std::int32_t to);

private:
    std::uint64_t _state;
};

/// The engine's generator: one for the whole scene, which anybody may reseed. Each call makes exactly one draw.
class Random {
public:
    explicit Random(std::int32_t seed = 0) : _bits(seed) {}

    void reseed(std::int32_t seed) { _bits = RandomBits{seed}; }

    /// In [0, 1].
    float value();
    /// `from` can be drawn and `to` cannot, whichever is the greater. Equal bounds give that number.
    std::int32_t range(std::int32_t from, std::int32_t to) { return _bits.between(from, to); }
    /// Both bounds can be drawn.
    float range(float from, float to);

private:
    RandomBits _bits;
};

/// A private generator, which neither disturbs nor depends on the engine's.
class RandomSequence {
public:
    explicit RandomSequence(std::int32_t seed) : _bits(seed) {}

    /// In [0, 2147483647).
    std::int32_t next();
    /// In [from, to).
    std::int32_t next(std::int32_t from, std::int32_t to) { return _bits.between(from, to); }
    /// In [0, 1).
    double next_double();

private:
    RandomBits _bits;
};

} // namespace tw
