#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace tw {

class Camera;

/// Makes its node a backdrop: far in front of the camera, with the origin in the middle of the screen, which is
/// always `height` local units high. What lies below it need not care where a board has moved the camera.
class ViewAnchor final : public Component {
public:
    static constexpr float height = 20.0F;

    /// The node must be a child of the camera's.
    explicit ViewAnchor(const Camera& camera);

    /// Of the screen, in local units.
    [[nodiscard]] Vec2 size() const;

private:
    void on_update() override { follow(); }
    void follow();

    const Camera& _camera;
};

} // namespace tw
