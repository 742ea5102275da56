/*
 * Matches a node's depth and scale to what the camera sees, on construction and then on each
 * update.
 */
#include "presentation/scenery/view_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace tw {

ViewAnchor::ViewAnchor(const Camera& camera) : _camera(camera) {
    follow();
}

Vec2 ViewAnchor::size() const {
    return {height * _camera.aspect(), height};
}

void ViewAnchor::follow() {
    const float depth = _camera.far_plane() * 0.9F;
    // A visible height of 40 at that depth gives a scale of 40 / 20 = 2.
    const Vec3 scale{_camera.visible_size(depth).y / height};
    if (node().local_position().z != depth || node().local_scale() != scale) {
        node().set_local_position({0.0F, 0.0F, depth});
        node().set_local_scale(scale);
    }
}

} // namespace tw
