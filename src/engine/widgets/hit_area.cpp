/*
 * Tests points in the node's own space, so its rotation and scale count; a zero scale has no
 * inverse and hits nothing.
 */
#include "engine/widgets/hit_area.h"

#include "engine/scene/node.h"

namespace tw {

HitArea::HitArea(Padding padding) : _padding(padding), _rect(rect_of(node())) {}

bool HitArea::contains(Vec2 screen_point) const {
    const Vec3 scale = node().world_scale();
    if (scale.x == 0.0F || scale.y == 0.0F) {
        return false;
    }
    return _padding.shrink(_rect.rect()).contains(Vec2{node().inverse_transform_point({screen_point, 0.0F})});
}

} // namespace tw
