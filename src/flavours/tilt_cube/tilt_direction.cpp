/*
 * Converts between swipes, moves as seen on the screen, world steps and arrow headings.
 */
#include "flavours/tilt_cube/tilt_direction.h"

#include <cmath>

namespace tw {

Vec3 world_step(TiltDirection direction, Vec3 screen_bottom_right_in_world) {
    const Vec3 right = screen_bottom_right_in_world;
    // A quarter turn about the y axis: a bottom right of (1, 0, 0) gives a bottom left of (0, 0,
    // -1).
    const Vec3 left{right.z, 0.0F, -right.x};
    switch (direction) {
    case TiltDirection::right_bottom:
        return right;
    case TiltDirection::left_top:
        return -right;
    case TiltDirection::left_bottom:
        return left;
    case TiltDirection::right_top:
        return -left;
    case TiltDirection::stay:
        break;
    }
    return Vec3{0.0F};
}

int arrow_angle(Vec3 step) {
    constexpr int full_turn = 360;
    // atan2 gives -180 to 180 degrees, so -90 becomes 270, while 0 becomes 360 and wraps back to
    // 0.
    return (round_to_int(glm::degrees(std::atan2(step.z, step.x))) + full_turn) % full_turn;
}

TiltDirection direction_of_swipe(Vec2 offset, Vec2 threshold) {
    if (std::abs(offset.x) <= threshold.x || std::abs(offset.y) <= threshold.y) {
        return TiltDirection::stay;
    }
    if (offset.x < 0.0F) {
        return offset.y < 0.0F ? TiltDirection::left_bottom : TiltDirection::left_top;
    }
    return offset.y < 0.0F ? TiltDirection::right_bottom : TiltDirection::right_top;
}

} // namespace tw
