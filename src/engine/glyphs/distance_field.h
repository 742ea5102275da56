#pragma once

#include <cstdint>
#include <vector>

namespace tw {

/// How many samples of coverage go along one pixel of a field.
inline constexpr int field_oversampling = 3;

/// The distance field of a shape, `width` by `height` pixels, from how much of each of its samples the shape covers.
[[nodiscard]] std::vector<std::uint8_t> make_distance_field(const std::vector<std::uint8_t>& coverage,
                                                            std::size_t width, std::size_t height);

} // namespace tw
