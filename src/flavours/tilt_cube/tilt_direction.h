#pragma once

#include "engine/math.h"

#include <array>

namespace tw {

/// A move of the cube, as the player sees it.
enum class TiltDirection { stay, left_top, left_bottom, right_top, right_bottom };

inline constexpr std::array tilt_directions{TiltDirection::left_top, TiltDirection::left_bottom,
                                            TiltDirection::right_top, TiltDirection::right_bottom};

/// The world step of a move, in a view whose step towards the bottom right is given.
[[nodiscard]] Vec3 world_step(TiltDirection direction, Vec3 screen_bottom_right_in_world);
/// The heading of a step: 0, 90, 180 or 270 degrees from +x towards +z.
[[nodiscard]] int arrow_angle(Vec3 step);
/// `stay` unless the offset, in pixels with y up, passes the threshold on both axes.
[[nodiscard]] TiltDirection direction_of_swipe(Vec2 offset, Vec2 threshold);

} // namespace tw
