/*
 * Registers each new box with its scene's Physics, and works out its world bounds afresh on each
 * call.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/physics.h"

namespace tw {

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : _size(size), _center(center) {
    scene().system<Physics>().add(*this);
}

Bounds BoxCollider::bounds() const {
    return Bounds{_center - _size * 0.5F, _center + _size * 0.5F}.transformed(node().local_to_world());
}

} // namespace tw
