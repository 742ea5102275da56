#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tw {

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979323846F;

/// An axis-aligned rectangle; which corner `_min` is depends on the space it lies in.
struct Rect {
    Vec2 _min{0.0F};
    Vec2 _size{0.0F};

    [[nodiscard]] Vec2 max() const { return _min + _size; }
    [[nodiscard]] Vec2 center() const { return _min + _size * 0.5F; }
    [[nodiscard]] bool is_empty() const { return _size.x <= 0.0F || _size.y <= 0.0F; }
    [[nodiscard]] bool contains(Vec2 point) const;
    /// What both cover; empty when they do not overlap.
    [[nodiscard]] Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// The rotation that turns about z, then x, then y.
[[nodiscard]] Quat from_euler(Vec3 degrees);
/// The inverse of from_euler(), each angle in [0, 360).
[[nodiscard]] Vec3 to_euler(Quat rotation);

/// Rounds halves to even. Values beyond the range of int saturate, and NaN gives 0.
[[nodiscard]] int round_to_int(float value);

[[nodiscard]] constexpr float clamp01(float value) {
    return value < 0.0F ? 0.0F : (value > 1.0F ? 1.0F : value);
}

/// Does not clamp `t`, since eases overshoot.
template <class T>
[[nodiscard]] constexpr T mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

} // namespace tw
