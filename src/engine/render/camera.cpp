/*
 * Keeps the settings of a view and converts points between world, viewport and screen. The
 * conversions rest on viewport_to_world() and world_to_viewport(), which use the node's position
 * and rotation and visible_size(); the screen versions add the scaling by the screen's size. Each
 * setter marks the node as changed. The matrices are left-handed, with clip depth from -1 to 1.
 */
#include "engine/render/camera.h"

#include "engine/scene/scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tw {

void Camera::set_orthographic(bool is_orthographic) {
    _is_orthographic = is_orthographic;
    node().mark_changed();
}

void Camera::set_orthographic_size(float size) {
    _orthographic_size = size;
    node().mark_changed();
}

void Camera::set_field_of_view(float degrees) {
    _field_of_view = degrees;
    node().mark_changed();
}

void Camera::set_clip_planes(float near_plane, float far_plane) {
    _near_plane = near_plane;
    _far_plane = far_plane;
    node().mark_changed();
}

void Camera::set_background_color(Color color) {
    _background_color = color;
    node().mark_changed();
}

void Camera::set_bloom_intensity(float intensity) {
    _bloom_intensity = intensity;
    node().mark_changed();
}

float Camera::aspect() const {
    const Vec2 size{scene().screen()._size};
    // Sides count as at least one pixel, so an empty screen gives 1 and not a division by zero.
    return std::max(size.x, 1.0F) / std::max(size.y, 1.0F);
}

Vec2 Camera::visible_size(float depth) const {
    // With 60 degrees at depth 10, half is 10 * tan(30°), about 5.77, so some 11.5 units are
    // visible from bottom to top. An orthographic view ignores the depth.
    const float half = _is_orthographic ? _orthographic_size : depth * std::tan(glm::radians(_field_of_view) * 0.5F);
    return Vec2{aspect(), 1.0F} * (2.0F * half);
}

Vec3 Camera::screen_to_world(Vec3 screen) const {
    return viewport_to_world({Vec2{screen} / Vec2{scene().screen()._size}, screen.z});
}

Vec3 Camera::world_to_screen(Vec3 world) const {
    const Vec3 viewport = world_to_viewport(world);
    return {Vec2{viewport} * Vec2{scene().screen()._size}, viewport.z};
}

Vec3 Camera::viewport_to_world(Vec3 viewport) const {
    const Vec3 seen{(Vec2{viewport} - 0.5F) * visible_size(viewport.z), viewport.z};
    return node().position() + node().rotation() * seen;
}

Vec3 Camera::world_to_viewport(Vec3 world) const {
    // For a unit rotation the conjugate is the inverse, so this undoes viewport_to_world().
    const Vec3 seen = glm::conjugate(node().rotation()) * (world - node().position());
    const Vec2 size = visible_size(seen.z);
    // At depth 0 a perspective view has no size, and the centre stands in for a division by zero.
    // Behind the camera the size is negative and mirrors the point, so check z.
    return {size.y != 0.0F ? Vec2{seen} / size + 0.5F : Vec2{0.5F}, seen.z};
}

Ray Camera::screen_to_ray(Vec2 screen) const {
    const Vec2 from_centre = screen / Vec2{scene().screen()._size} - 0.5F;
    // Rays of an orthographic view are parallel. In perspective the offset at depth 1 gives the
    // slope.
    const Vec3 direction{_is_orthographic ? Vec2{0.0F} : from_centre * visible_size(1.0F), 1.0F};
    return {screen_to_world({screen, _near_plane}), node().rotation() * glm::normalize(direction)};
}

Mat4 Camera::view_matrix() const {
    // The translation applies to a point first, then the inverse rotation. The node's scale plays
    // no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
}

Mat4 Camera::projection_matrix() const {
    if (_is_orthographic) {
        const Vec2 half = visible_size(0.0F) * 0.5F;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near_plane, _far_plane);
    }
    return glm::perspectiveLH_NO(glm::radians(_field_of_view), aspect(), _near_plane, _far_plane);
}

} // namespace tw
