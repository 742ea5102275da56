#include "engine/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

float to_positive_degrees(float radians) {
    const float degrees = glm::degrees(radians);
    if (degrees >= 0.0F) {
        return degrees;
    }
    // A rounding error just below zero is no turn at all, not a whole one.
    return degrees > -1e-4F ? 0.0F : degrees + 360.0F;
}

} // namespace

bool Rect::contains(Vec2 point) const {
    return point.x >= _min.x && point.y >= _min.y && point.x < max().x && point.y < max().y;
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(_min, other._min);
    const Vec2 high = glm::min(max(), other.max());
    return {low, glm::max(high - low, Vec2{0.0F})};
}

Quat from_euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3{0, 1, 0}) * glm::angleAxis(angles.x, Vec3{1, 0, 0}) *
           glm::angleAxis(angles.z, Vec3{0, 0, 1});
}

Vec3 to_euler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sin_x = -m[2][1];
    const float cos_x = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(sin_x, cos_x);

    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    const bool is_locked = cos_x < 1e-4F;
    const float y = is_locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = is_locked ? 0.0F : std::atan2(m[0][1], m[1][1]);
    return {to_positive_degrees(x), to_positive_degrees(y), to_positive_degrees(z)};
}

int round_to_int(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::nearbyint(static_cast<double>(value)), lowest, highest));
}

} // namespace tw
