#pragma once

namespace tw {

class Features;

/// How many steps to shuffle a board of this size, frame included. On the easiest sliding boards the count is zero
/// or negative, which shuffles nothing.
[[nodiscard]] int calculate_shuffle_steps(const Features& features, int vertical_size, int horizontal_size,
                                          float difficulty_normalized);

} // namespace tw
