#pragma once

#include "engine/scene/node.h"

namespace tw {

class Data;
class MapAwardsController;
struct SceneContext;

/// In a game with a map: its terrain, its controller, its window and its awards. It comes after the windows.
void build_map(SceneContext& context);

// Its steps.
MapAwardsController& build_map_window(SceneContext& context);
[[nodiscard]] ObjectTemplate location_template(SceneContext& context, const Data& colors);

/// The order in which the map is laid down.
namespace map_orders {
inline constexpr int sea = -30;
inline constexpr int terrain = -29;
inline constexpr int road_bed = -28;
inline constexpr int road = -27;
inline constexpr int selection = -26;
inline constexpr int owner = -25;
inline constexpr int marker = -24;
inline constexpr int banner = -23;
inline constexpr int picture = -22;
inline constexpr int insignia = -21;
inline constexpr int strength_track = -20;
inline constexpr int strength_fill = -19;
inline constexpr int text = -18;
} // namespace map_orders

} // namespace tw
