#pragma once

#include "engine/math.h"

#include <optional>

namespace tw {

/// A half line. Its direction has length 1, so distances along it are in world units.
struct Ray {
    Vec3 _origin{0.0F};
    Vec3 _direction{0.0F, 0.0F, 1.0F};

    [[nodiscard]] Vec3 at(float distance) const { return _origin + _direction * distance; }
    /// How far along it meets the plane; nothing when it runs parallel to it or away from it.
    [[nodiscard]] std::optional<float> distance_to_plane(Vec3 point, Vec3 normal) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 _min{0.0F};
    Vec3 _max{0.0F};

    [[nodiscard]] Vec3 center() const { return (_min + _max) * 0.5F; }
    [[nodiscard]] Vec3 size() const { return _max - _min; }
    /// One of the eight corners.
    [[nodiscard]] Vec3 corner(int index) const;
    void include(Vec3 point);
    /// The smallest box around this one once it is transformed.
    [[nodiscard]] Bounds transformed(const Mat4& transform) const;
};

} // namespace tw
