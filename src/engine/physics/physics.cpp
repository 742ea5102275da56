/*
 * Keeps handles to a scene's colliders and tests rays against them. A raycast goes through the
 * live colliders, drops those that the filter excludes, intersects the rest and sorts the hits.
 * The single raycast takes the front of that sorted list, so it tests just as many boxes.
 */
#include "engine/physics/physics.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

/// Works in the box's own unscaled axes, so that a box which is flat or scaled to nothing needs no inverse.
std::optional<RaycastHit> intersect(const Ray& ray, BoxCollider& collider) {
    constexpr float parallel = 1e-8F;
    const Node& node = collider.node();
    const Mat4& to_world = node.local_to_world();
    const Quat rotation = node.rotation();
    // The conjugate undoes the box's rotation. With the origin measured from the box's center, the
    // faces lie at plus and minus half on each axis.
    const Vec3 origin = glm::conjugate(rotation) * (ray._origin - node.transform_point(collider.center()));
    const Vec3 direction = glm::conjugate(rotation) * ray._direction;

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal{0.0F};
    for (int axis = 0; axis < 3; ++axis) {
        // The length of a matrix column is the scale along that axis, so size 2 at scale 3 gives a
        // half of 3.
        const float half = std::abs(collider.size()[axis]) * glm::length(Vec3{to_world[axis]}) * 0.5F;
        // A parallel ray never crosses this pair of faces. It misses if it runs outside them;
        // otherwise the axis sets no limit, and the division below is avoided.
        if (std::abs(direction[axis]) < parallel) {
            if (std::abs(origin[axis]) > half) {
                return std::nullopt;
            }
            continue;
        }
        // The face that is met first looks against the ray. From -5 in direction 1 with a half of
        // 1, the ray enters at 4 and leaves at 6.
        const float facing = direction[axis] > 0.0F ? -1.0F : 1.0F;
        const float near_side = (facing * half - origin[axis]) / direction[axis];
        if (near_side > enter) {
            enter = near_side;
            normal = Vec3{0.0F};
            normal[axis] = facing;
        }
        leave = std::min(leave, (-facing * half - origin[axis]) / direction[axis]);
    }
    // Entering below zero means that the box is behind the ray or around its origin. Entering one
    // axis after leaving another means that the ray passes by.
    if (enter < 0.0F || enter > leave) {
        return std::nullopt;
    }
    return RaycastHit{&collider, enter, ray.at(enter), rotation * normal};
}

} // namespace

std::vector<RaycastHit> Physics::raycast_all(const Ray& ray, const RaycastFilter& filter) const {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : colliders()) {
        if ((filter._layers & layer_mask(collider->layer())) == 0 ||
            (collider->is_trigger() && !filter._hits_triggers)) {
            continue;
        }
        if (const auto hit = intersect(ray, *collider); hit && hit->_distance <= filter._max_distance) {
            hits.push_back(*hit);
        }
    }
    // Has to be stable, to keep equally near hits in the order of the colliders.
    std::ranges::stable_sort(hits, {}, &RaycastHit::_distance);
    return hits;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, const RaycastFilter& filter) const {
    const std::vector<RaycastHit> hits = raycast_all(ray, filter);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<BoxCollider*> Physics::colliders() const {
    std::vector<BoxCollider*> active;
    for (const Handle<BoxCollider>& collider : _colliders) {
        if (collider && collider->is_active_and_enabled()) {
            active.push_back(collider.get());
        }
    }
    return active;
}

void Physics::add(BoxCollider& collider) {
    // Handles of destroyed colliders are cleared out only when the vector is full, which may spare
    // it from growing. The rest keep their order.
    if (_colliders.size() == _colliders.capacity()) {
        std::erase_if(_colliders, [](const Handle<BoxCollider>& known) { return !known; });
    }
    _colliders.emplace_back(&collider);
}

} // namespace tw
