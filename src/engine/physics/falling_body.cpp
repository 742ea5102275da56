/*
 * Moves a box down by one fixed step at a time, lands it on the highest solid top in its way, and
 * then reports the triggers it newly touches. The fall comes first, because the triggers are
 * tested against the whole stretch that it covered.
 */
#include "engine/physics/falling_body.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace tw {

namespace {

/// Boxes that share less than this merely touch.
constexpr float skin = 1e-3F;

bool overlap_on(int axis, const Bounds& a, const Bounds& b) {
    return a._min[axis] < b._max[axis] - skin && b._min[axis] < a._max[axis] - skin;
}

bool share_a_column(const Bounds& a, const Bounds& b) {
    return overlap_on(0, a, b) && overlap_on(2, a, b);
}

} // namespace

FallingBody::FallingBody(BoxCollider& collider, float gravity) : _collider(collider), _gravity(gravity) {}

void FallingBody::on_fixed_update() {
    const std::vector<BoxCollider*> colliders = scene().system<Physics>().colliders();
    Bounds swept = _collider.bounds();
    if (_is_gravity_enabled) {
        BoxCollider* support = fall(colliders);
        // The lower corner is enough, as the body falls downwards: from heights 5 to 6 down to 3
        // to 4, the swept box spans 3 to 6.
        swept.include(_collider.bounds()._min);
        // The new support is stored even when it is null, so landing again on the same collider
        // after leaving it is a new contact.
        if (std::exchange(_support, support) != support && support != nullptr) {
            _on_contact.emit(*support);
        }
    }
    enter_triggers(colliders, swept);
}

BoxCollider* FallingBody::fall(const std::vector<BoxCollider*>& colliders) {
    const float step = Seconds{fixed_step_duration}.count();
    const Bounds box = _collider.bounds();
    _speed += _gravity * step;

    float bottom = box._min.y - _speed * step;
    BoxCollider* support = nullptr;
    for (BoxCollider* other : colliders) {
        if (other == &_collider || other->is_trigger()) {
            continue;
        }
        const Bounds solid = other->bounds();
        // A top counts if it lies between the box's bottom and the end of the fall. Each find
        // raises that end, so the highest wins: falling from 1.0 to 0.4 over tops at 0.5 and 0.8
        // ends at 0.8.
        if (share_a_column(box, solid) && solid._max.y <= box._min.y + skin && solid._max.y > bottom) {
            bottom = solid._max.y;
            support = other;
        }
    }
    if (support != nullptr) {
        // Otherwise the speed would keep growing while the body stands.
        stop();
    }
    if (bottom != box._min.y) {
        const Vec3 position = node().position();
        // How far the node lies above the box's bottom: with size 2, center 0.5 and scale 1, it is
        // 0.5.
        const float height = (_collider.size().y / 2.0F - _collider.center().y) * node().world_scale().y;
        node().set_position({position.x, bottom + height, position.z});
    }
    return support;
}

void FallingBody::enter_triggers(const std::vector<BoxCollider*>& colliders, const Bounds& swept) {
    // Only triggers missing from the previous step's list are told. One that was left drops out,
    // so coming back to it counts as entering.
    const std::vector<Handle<BoxCollider>> before = std::exchange(_triggers, {});
    for (BoxCollider* other : colliders) {
        if (!other->is_trigger()) {
            continue;
        }
        const Bounds zone = other->bounds();
        if (share_a_column(swept, zone) && overlap_on(1, swept, zone)) {
            _triggers.emplace_back(other);
            if (std::find(before.begin(), before.end(), _triggers.back()) == before.end()) {
                other->_on_trigger_enter.emit(_collider);
            }
        }
    }
}

} // namespace tw
