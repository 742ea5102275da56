#pragma once

#include <optional>
#include <string>

namespace tw {

struct MapState;

inline constexpr int highest_rank = 11;

/// What the map would need to be playable, such as "a home"; nothing for a sound map. `boards_amount` is the number
/// of boards on which battles can be fought.
[[nodiscard]] std::optional<std::string> find_unmet_need(const MapState& map, int boards_amount);

} // namespace tw
