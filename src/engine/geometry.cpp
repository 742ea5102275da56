/*
 * Meets rays with planes, and finds the corners of boxes, grows them and transforms them.
 */
#include "engine/geometry.h"

#include <cmath>

namespace tw {

std::optional<float> Ray::distance_to_plane(Vec3 point, Vec3 normal) const {
    constexpr float parallel = 1e-6F;
    const float approach = glm::dot(_direction, normal);
    // Also keeps the division below away from zero.
    if (std::abs(approach) < parallel) {
        return std::nullopt;
    }
    const float distance = glm::dot(point - _origin, normal) / approach;
    return distance >= 0.0F ? std::optional{distance} : std::nullopt;
}

Vec3 Bounds::corner(int index) const {
    // Bits 0, 1 and 2 pick the maximum of x, y and z: index 5 is (max, min, max).
    return {(index & 1) != 0 ? _max.x : _min.x, (index & 2) != 0 ? _max.y : _min.y, (index & 4) != 0 ? _max.z : _min.z};
}

void Bounds::include(Vec3 point) {
    _min = glm::min(_min, point);
    _max = glm::max(_max, point);
}

Bounds Bounds::transformed(const Mat4& transform) const {
    const Vec3 middle{transform * Vec4{center(), 1.0F}};
    const Vec3 half = size() * 0.5F;
    Vec3 reach{0.0F};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values add up each axis's furthest reach, without visiting eight corners.
        reach += glm::abs(Vec3{transform[axis]} * half[axis]);
    }
    return {middle - reach, middle + reach};
}

} // namespace tw
