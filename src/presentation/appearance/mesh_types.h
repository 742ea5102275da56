#pragma once

#include <cstddef>

namespace tw {

/// The shape of a flat tile. `None` marks a tile whose mesh the theme does not set, such as a booster.
enum class TileMeshType { None, Full, Half, Quarter };

enum class DiceMeshType { None, Blank, Regular, Sevens, Special };

/// The material slots of a die's mesh. A blank die ends before `dots`.
namespace die_slots {
inline constexpr std::size_t sides_first = 0;
inline constexpr std::size_t sides_last = 5;
inline constexpr std::size_t corners = 6;
inline constexpr std::size_t dots = 7;
inline constexpr std::size_t amount_without_dots = 7;
inline constexpr std::size_t amount_with_dots = 8;
} // namespace die_slots

} // namespace tw
